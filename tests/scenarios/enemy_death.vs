# scene: street_fight.json
# An enemy at 100 health takes 30-damage jabs: 70, 40, 10, then dies at the fourth (-20).
# Its death clip calls DeactivateObject: the root goes inactive 2 s later and is gone 0.5 s after.
frames 2
set "Thug 1" EnemyMovement enabled false
set "Thug 2" EnemyMovement enabled false
set "Thug 3" EnemyMovement enabled false
place "Thug 2" -44 0 120
place "Thug 3" -48 0 120
place "Thug 1" 0 0 1.4 180
frames 10
expect "Thug 1" HealthScript health == 100
tap Punch
seconds 0.3
expect "Thug 1" HealthScript health == 70
expect "Thug 1/HealthBar/Bar" Slider value == 0.7
expect HitFX active
expect count Enemy == 3
seconds 0.4
tap Punch
seconds 0.6
expect "Thug 1" HealthScript health == 40
expect "Thug 1" HealthScript characterDied == false
tap Punch
seconds 0.6
expect "Thug 1" HealthScript health == 10
expect "Thug 1/HealthBar/Bar" Slider value == 0.1
tap Punch
seconds 0.25
expect "Thug 1" HealthScript health == -20
expect "Thug 1" HealthScript characterDied == true
expect "Thug 1/HealthBar/Bar" Slider value == 0
expect "Thug 1/ThugModel" Animator state == Death
expect "Thug 1" Rigidbody constraints == FreezeAll
# Down for good: it stops chasing and turning.
expect "Thug 1" EnemyMovement enabled == false
# Its death clip calls DeactivateObject 1 s in, 73 frames after this tap.
frames 57
expect-invoking "Thug 1/ThugModel" AnimationDelegate DeadObject false
frames 1
expect-invoking "Thug 1/ThugModel" AnimationDelegate DeadObject true
# The root goes inactive exactly 2 s after that call, and is gone 0.5 s later.
frames 119
expect "Thug 1" active
frames 1
expect "Thug 1" inactive
expect count Enemy == 2
frames 29
expect "Thug 1" inactive
frames 1
expect "Thug 1" missing
