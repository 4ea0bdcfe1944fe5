# The reward dialog: with no video ready it says "Loading Ads ..." until one is; a video watched
# to the end pays 300 to 399 into the label and the store; one closed early pays nothing.
frames 1
tap Accept
frames 2
tap GetCoins
frames 2
expect RewardsScreen active
tap OK
frames 3
expect RewardsScreen active
expect TextBox Text text == "Loading Ads ..."
ads rewarded on
frames 2
expect-ad on-screen
expect RewardsScreen inactive
expect TextBox Text text == "An Ad will be Shown for Reward"
ads complete
frames 2
expect-log "Closed rewarded from: House Ads -> Completed True"
expect #MoneyUI Text text >= 1290
expect #MoneyUI Text text <= 1389
expect-save money >= 1290
expect-save money <= 1389
# The next video, closed before its end.
seconds 2
tap GetCoins
frames 2
tap OK
frames 2
expect-ad on-screen
ads close
frames 2
expect-log "Reward Not Completed"
expect-dump /ads/shown/rewardedCompleted == 1
expect-dump /ads/shown/rewarded == 2
