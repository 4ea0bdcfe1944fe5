# scene: street_fight.json
# A clap from 100 power leaves 70 and holds the hero for a second; then the "ClapAttack" effect
# bursts and its particles knock the enemy in front back and hurt it, 10 a hit.
frames 2
set "Thug 2" EnemyMovement enabled false
set "Thug 3" EnemyMovement enabled false
place "Thug 2" -44 0 120
place "Thug 3" -48 0 120
place "Thug 1" 0 0 4 180
seconds 2
expect "Thug 1" EnemyMovement attackPlayer == true
# Keep it from hitting back during the test.
set "Thug 1" EnemyMovement default_attack_time 1000
seconds 1
expect Player ThunderClap powerMeter == 100
hold Clap
frames 2
expect Player ThunderClap powerMeter == 70
expect Canvas/In_GameControls/PowerBar Slider value == 0.7
expect Player/PlayerData/HeroModel Animator state == Thunderclap
expect Player WalkerController movementSpeed == 0
expect Canvas/In_GameControls/Clap Button interactable == false
expect Canvas/In_GameControls/Clap MyButton buttonPressed == false
release Clap
seconds 0.9
expect ClapAttack missing
expect "Thug 1" HealthScript health == 100
seconds 0.15
expect ClapAttack active
expect Player WalkerController movementSpeed == 7
expect Canvas/In_GameControls/Clap Button interactable == true
# The hero stood still, so the push is straight up: the thug is thrown off its feet.
frames 6
expect-position "Thug 1" y > 0.05
seconds 0.3
expect "Thug 1" HealthScript health <= 90
expect "Thug 1" HealthScript health > 2
# A held button does not repeat the clap.
expect Player ThunderClap powerMeter == 70
# The effect lives for its particle system's duration.
seconds 1.3
expect ClapAttack missing
