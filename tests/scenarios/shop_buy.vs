# The shop in the game's own scene: a skin priced 1000 bought with 1200 leaves 200, is worn, and
# its model is the only one under PlayerData after the frame; a skin the balance cannot pay for
# shows the wallet's dialog; play starts with the skin on; the settings' menu button brings the
# menu back a second later with the money and the skin as saved.
frames 1
set #MoneyUI Text text 1200
tap Accept
frames 2
tap Shop
frames 2
expect MainMenu/MenuCanvas/ShopUI/Characters/Crimson/NotBought active
expect MainMenu/MenuCanvas/ShopUI/Characters/Crimson/NotBought/Price Text text == 1000
tap Crimson
frames 2
expect #MoneyUI Text text == 200
expect-save money == 200
expect-save Crimson == true
expect-save tick == Crimson
expect MainMenu/MenuCanvas/ShopUI/Characters/Crimson/Wearing active
expect MainMenu/MenuCanvas/ShopUI/Characters/Crimson/NotBought inactive
expect-dump /audio/1/clip == Sounds/ui_click
frames 1
expect Player/PlayerData/CrimsonModel inactive
expect Player/PlayerData/HeroModel missing
tap Shadow
frames 2
expect MoneyDialog active
expect #MoneyUI Text text == 200
expect MainMenu/MenuCanvas/ShopUI/Characters/Shadow/NotBought active
tap Home
frames 2
tap Start
seconds 1.3
expect Player active
expect Player/PlayerData/CrimsonModel active
expect Player AnimationControl animator == Player/PlayerData/CrimsonModel:Animator
expect MainMenu inactive
expect Loading inactive
expect Canvas/In_GameControls active
# Back to the menu: one second later the scene starts afresh.
tap SettingsButton
frames 2
tap Settings/SettingsDialog/Panel/MainMenu
seconds 0.9
expect Player active
seconds 0.2
expect MainMenu active
expect Player inactive
expect #MoneyUI Text text == 200
tap Shop
frames 2
expect MainMenu/MenuCanvas/ShopUI/Characters/Crimson/Wearing active
expect MainMenu/MenuCanvas/ShopUI/Characters/Classic/NotBought active
frames 1
expect Player/PlayerData/CrimsonModel inactive
expect Player/PlayerData/HeroModel missing
