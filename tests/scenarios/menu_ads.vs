# Interstitial pacing in the menu: every panel change counts, the fifth offers an interstitial
# (with its close button) and the fourth does not; closing it logs where the game resumes.
ads interstitial on
frames 1
key down Return
frames 1
key up Return
frames 1
expect Consent inactive
tap Shop
frames 2
tap Home
frames 2
tap Shop
frames 2
tap Home
frames 2
expect MainMenu AdController adsCount == 4
expect-ad off-screen
tap Shop
frames 2
expect MainMenu AdController adsCount == 5
expect-ad on-screen
expect-dump /ads/showing == interstitial
ads close
frames 2
expect-ad off-screen
expect-log "Interstitial closed from: House Ads -> Resume Game "
expect MainMenu/MenuCanvas/ShopUI active
