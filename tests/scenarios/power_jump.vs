# A jump with 30 clap power is a power jump: it costs 30, pins every enemy vertically while the
# hero is up, and the landing spawns the debris burst whose stones throw and hurt the enemies
# around. With 29.9 power a jump is a plain one.
frames 1
# The gang stands still (no chase, no attack) but feels every hit.
set "Thug 1" EnemyMovement followPlayer false
set "Thug 2" EnemyMovement followPlayer false
set "Thug 3" EnemyMovement followPlayer false
frames 1
set "Thug 1" Rigidbody velocity 0,0,0
set "Thug 2" Rigidbody velocity 0,0,0
set "Thug 3" Rigidbody velocity 0,0,0
# A run ahead, so the burst throws the way the hero goes; the jump is taken at a run and the
# hero runs on through the landing.
joystick 0 1
frames 20
set Player ThunderClap powerMeter 30
hold Jump
frames 3
release Jump
expect Player ThunderClap powerMeter == 0
expect Canvas/In_GameControls/PowerBar Slider value == 0
expect Player AnimationControl isJump == true
expect Player AnimationControl JumpKeyPressed == false
expect Player/PlayerData/HeroModel Animator state == "Power Jump"
expect "Thug 1" Rigidbody constraints == FreezeRotation|FreezePositionY
expect "Thug 2" Rigidbody constraints == FreezeRotation|FreezePositionY
expect "Thug 3" Rigidbody constraints == FreezeRotation|FreezePositionY
expect Kankar missing
seconds 0.5
expect Player WalkerController isGrounded == false
# Down: the burst rises from the landing point, the gang is free again, the arm is back.
seconds 0.4
expect Player WalkerController isGrounded == true
expect Kankar active
expect-position Kankar y > 0.15
expect-position Kankar y < 0.3
expect Player AnimationControl isJump == false
expect Player AnimationControl JumpKeyPressed == true
expect "Thug 1" Rigidbody constraints == FreezeRotation
expect "Thug 3" Rigidbody constraints == FreezeRotation
# The stones hurt and knock down everyone around and throw them along the hero's run.
seconds 0.4
expect "Thug 1" HealthScript health <= 90
expect "Thug 2" HealthScript health <= 90
expect "Thug 3" HealthScript health <= 90
expect-position "Thug 3" z > 10.5
expect-position "Thug 1" z > 7.5
joystick release
# The burst lasts its dust cloud's 1.5 seconds, less a frame's worth.
seconds 1
expect Kankar missing
# 29.9 power (the gang up again): a plain jump, nothing spent, nobody pinned, no burst.
seconds 1
expect "Thug 1" Rigidbody constraints == FreezeRotation
set Player ThunderClap powerMeter 29.9
frames 2
hold Jump
frames 3
release Jump
expect Player ThunderClap powerMeter == 29.9
expect Player AnimationControl isJump == false
expect "Thug 1" Rigidbody constraints == FreezeRotation
expect "Thug 2" Rigidbody constraints == FreezeRotation
expect "Thug 3" Rigidbody constraints == FreezeRotation
seconds 1.5
expect Player WalkerController isGrounded == true
expect Kankar missing
