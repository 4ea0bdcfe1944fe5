# scene: street_fight.json
# The keyboard drives the same on-screen controls: J punches, K kicks, L claps, WASD walks.
frames 2
set "Thug 1" EnemyMovement enabled false
set "Thug 2" EnemyMovement enabled false
set "Thug 3" EnemyMovement enabled false
place "Thug 1" -40 0 120
place "Thug 2" -44 0 120
place "Thug 3" -48 0 120
frames 10
key down J
frames 2
key up J
frames 2
expect Player PlayerAttack current_Combo_State == PUNCH_1
expect Player/PlayerData/HeroModel Animator state == Punch1
key down K
frames 2
key up K
frames 2
expect Player PlayerAttack current_Combo_State == KICK_1
seconds 1
key down L
frames 3
expect Player ThunderClap powerMeter == 70
key up L
seconds 1.2
key down W
seconds 1
expect Player/PlayerData/HeroModel Animator HorizontalSpeed > 6
key up W
