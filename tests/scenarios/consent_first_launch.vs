# A first launch (an empty save folder): the consent panel is up over the menu, the menu has
# started the ads package, and no ad network reads an identifier or personalises before the
# answer. Accepting stores both answers, the networks get them at once, and the next load of
# the scene does not ask again.
frames 1
expect Consent active
expect MainMenu active
expect-dump /ads/initialised == true
expect-dump /ads/limited == true
expect-dump /ads/networks/0/readsDeviceId == false
expect-dump /ads/networks/0/personalised == false
# Under the panel the menu takes no taps.
tap Shop
frames 2
expect MainMenu/MenuCanvas/ShopUI inactive
tap Accept
frames 2
expect Consent inactive
expect-dump /ads/consent/user == true
expect-dump /ads/consent/ccpa == true
expect-dump /ads/networks/0/readsDeviceId == true
expect-dump /ads/networks/0/personalised == true
# Back to the menu through the settings: the scene loads again, and asks nothing.
tap SettingsButton
frames 2
tap Settings/SettingsDialog/Panel/MainMenu
seconds 1.1
expect MainMenu active
expect Consent inactive
