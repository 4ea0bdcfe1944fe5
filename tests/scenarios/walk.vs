# scene: street_fight.json
# A joystick hold walks the hero; the animator's speeds follow the walker's velocity.
# The gang is parked far off so nobody interrupts.
frames 2
set "Thug 1" EnemyMovement enabled false
set "Thug 2" EnemyMovement enabled false
set "Thug 3" EnemyMovement enabled false
place "Thug 1" -40 0 120
place "Thug 2" -44 0 120
place "Thug 3" -48 0 120
frames 10
expect Player/PlayerData/HeroModel Animator HorizontalSpeed < 0.01
expect Player/PlayerData/HeroModel Animator IsGrounded == true
expect-position Player z < 0.01
joystick 0 1
seconds 1
# Up the street, the way the camera looks.
expect-position Player z > 5
expect-position Player x > -0.1
expect-position Player x < 0.1
# Full walking speed, smoothed 80 % a frame: it has long converged.
expect Player/PlayerData/HeroModel Animator HorizontalSpeed > 6.9
expect Player/PlayerData/HeroModel Animator HorizontalSpeed < 7.01
expect Player/PlayerData/HeroModel Animator VerticalSpeed == 0
expect Player/PlayerData/HeroModel Animator state == Locomotion
expect Player WalkerController movementSpeed == 7
joystick release
frames 4
expect Player/PlayerData/HeroModel Animator HorizontalSpeed < 6.5
seconds 1
expect Player/PlayerData/HeroModel Animator HorizontalSpeed < 0.01
# Holding jump lifts the hero off; the fight buttons hide until he lands.
hold Jump
frames 6
expect Player/PlayerData/HeroModel Animator IsGrounded == false
expect Player/PlayerData/HeroModel Animator VerticalSpeed > 0
expect Canvas/In_GameControls/FightControls/Punch inactive
release Jump
seconds 1.5
expect Player/PlayerData/HeroModel Animator IsGrounded == true
expect Canvas/In_GameControls/FightControls/Punch active
