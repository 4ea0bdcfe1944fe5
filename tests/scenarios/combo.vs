# scene: street_fight.json
# Punch taps 0.3 s apart chain Punch1, Punch2, Punch3; a fourth is swallowed; a punch 0.5 s
# after the third starts a new combo. Then punches flow into kicks.
frames 2
set "Thug 1" EnemyMovement enabled false
set "Thug 2" EnemyMovement enabled false
set "Thug 3" EnemyMovement enabled false
place "Thug 1" -40 0 120
place "Thug 2" -44 0 120
place "Thug 3" -48 0 120
frames 10
expect Player PlayerAttack current_Combo_State == NONE
# The press lands in the next frame, the click one frame later.
tap Punch
frames 2
expect Player/PlayerData/HeroModel Animator state == Punch1
expect Player PlayerAttack current_Combo_State == PUNCH_1
expect Player PlayerAttack activateTimerToReset == true
frames 16
tap Punch
frames 2
expect Player/PlayerData/HeroModel Animator state == Punch2
expect Player PlayerAttack current_Combo_State == PUNCH_2
frames 16
tap Punch
frames 2
expect Player/PlayerData/HeroModel Animator state == Punch3
expect Player PlayerAttack current_Combo_State == PUNCH_3
frames 16
tap Punch
frames 2
# Swallowed: the heavy punch plays on, the chain stays finished.
expect Player/PlayerData/HeroModel Animator state == Punch3
expect Player PlayerAttack current_Combo_State == PUNCH_3
expect Canvas/In_GameControls/FightControls/Punch FightButton buttonPressed == false
frames 10
expect Player PlayerAttack current_Combo_State == NONE
tap Punch
frames 2
expect Player/PlayerData/HeroModel Animator state == Punch1
expect Player PlayerAttack current_Combo_State == PUNCH_1
# One or two punches flow into one or two kicks.
frames 16
tap Punch
frames 2
expect Player PlayerAttack current_Combo_State == PUNCH_2
frames 16
tap Kick
frames 2
expect Player/PlayerData/HeroModel Animator state == Kick1
expect Player PlayerAttack current_Combo_State == KICK_1
frames 16
tap Kick
frames 2
expect Player/PlayerData/HeroModel Animator state == Kick2
expect Player PlayerAttack current_Combo_State == KICK_2
seconds 0.5
expect Player PlayerAttack current_Combo_State == NONE
