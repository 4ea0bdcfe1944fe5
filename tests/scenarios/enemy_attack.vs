# scene: street_fight.json
# An enemy chases the hero, stops within reach, attacks every 2 s and hurts the hero through
# its attack points.
frames 2
set "Thug 2" EnemyMovement enabled false
set "Thug 3" EnemyMovement enabled false
place "Thug 2" -44 0 120
place "Thug 3" -48 0 120
place "Thug 1" 0 0 9 180
seconds 0.5
expect "Thug 1" EnemyMovement followPlayer == true
expect "Thug 1" EnemyMovement attackPlayer == false
expect "Thug 1/ThugModel" Animator Movement == true
expect "Thug 1/ThugModel" Animator state == Walk
expect "Thug 1" Rigidbody velocity != 0,0,0
seconds 2
expect "Thug 1" EnemyMovement followPlayer == false
expect "Thug 1" EnemyMovement attackPlayer == true
expect "Thug 1/ThugModel" Animator Movement == false
expect "Thug 1" Rigidbody velocity == 0,0,0
expect-distance "Thug 1" Player <= 1
expect-distance "Thug 1" Player > 0.6
# The pace of the attacks: nothing until the timer passes 2 s, then an attack and a fresh count.
seconds 1
set "Thug 1" EnemyMovement current_attack_time 0
seconds 1.9
expect "Thug 1" EnemyMovement current_attack_time > 1.85
expect "Thug 1/ThugModel" Animator state == Enemy_Idle
seconds 0.15
expect "Thug 1" EnemyMovement current_attack_time < 0.15
expect "Thug 1/ThugModel" Animator state != Enemy_Idle
# One switched-on point lands one 10-point blow and switches itself off.
seconds 0.9
set Player HealthScript health 200
call "Thug 1/ThugModel" AnimationDelegate right_arm_attack_On
frames 2
expect Player HealthScript health == 190
expect "Thug 1/ThugModel/Hips/Spine/Chest/RightUpperArm/RightForeArm/RightHand/RightHandAttack" inactive
seconds 6
expect Player HealthScript health < 190
expect "Thug 1" EnemyMovement attackPlayer == true
