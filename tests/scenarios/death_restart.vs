# The hero's end in the game's own scene, in a bought skin: the dead view and dialog come as
# with the hero's own model, and the restart brings the main menu back with the skin and the
# money as saved.
frames 1
tap Accept
frames 2
set #MoneyUI Text text 1200
tap Shop
frames 2
tap Crimson
frames 2
tap Home
frames 2
tap Start
seconds 1.3
expect Player/PlayerData/CrimsonModel active
set Player HealthScript health 12.5
call Player HealthScript ApplyDamage 10.5
seconds 2.6
expect Canvas/Deaddialog active
expect DeadView active
expect-timescale == 0
tap Canvas/Deaddialog/Panel/Restart
frames 3
expect-timescale == 1
expect MainMenu active
expect Player inactive
expect DeadView inactive
expect #MoneyUI Text text == 200
tap Start
seconds 1.3
expect Player/PlayerData/CrimsonModel active
expect Player HealthScript health == 250
