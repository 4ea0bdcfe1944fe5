# scene: street_fight.json
# Three claps take the meter from 100 to 10 and raise the refill offer; once an interstitial can
# be shown the plus button appears. Pressing it shows the interstitial and adds 100 at once.
ads interstitial on
frames 2
set "Thug 1" EnemyMovement enabled false
set "Thug 2" EnemyMovement enabled false
set "Thug 3" EnemyMovement enabled false
place "Thug 1" -40 0 120
place "Thug 2" -44 0 120
place "Thug 3" -48 0 120
frames 10
expect Canvas/In_GameControls/PlusAdder inactive
hold Clap
frames 2
release Clap
seconds 1.2
expect Player ThunderClap powerMeter == 70
expect Player ThunderClap powerbool == false
hold Clap
frames 2
release Clap
seconds 1.2
expect Player ThunderClap powerMeter == 40
expect Canvas/In_GameControls/PlusAdder inactive
hold Clap
frames 2
expect Player ThunderClap powerMeter == 10
# The offer is taken up in the same frame: an interstitial is ready.
expect Player ThunderClap powerbool == false
expect Canvas/In_GameControls/PlusAdder active
release Clap
seconds 1.2
# Below 30 a clap is refused.
hold Clap
frames 2
expect Player ThunderClap powerMeter == 10
expect Player/PlayerData/HeroModel Animator state != Thunderclap
release Clap
frames 2
expect-ad off-screen
tap PlusAdder
frames 2
# The interstitial covers the game, and the points are in at once.
expect-ad on-screen
expect Player ThunderClap powerMeter == 110
expect Canvas/In_GameControls/PowerBar Slider value == 1
expect Canvas/In_GameControls/PlusAdder inactive
ads close
frames 2
expect-ad off-screen
expect-log "Interstitial closed from: House Ads -> + BUTTON "
