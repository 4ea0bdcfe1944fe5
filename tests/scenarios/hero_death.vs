# scene: street_fight.json
# The hero's death: the death state, then the clip's events show the dead dialog, hide the
# controls and freeze time. The restart button brings "Scene 01" back with time running.
frames 2
set "Thug 1" EnemyMovement enabled false
set "Thug 2" EnemyMovement enabled false
set "Thug 3" EnemyMovement enabled false
place "Thug 1" -40 0 120
place "Thug 2" -44 0 120
place "Thug 3" -48 0 120
frames 10
set Player HealthScript health 12.5
call Player HealthScript ApplyDamage 10.5
frames 1
expect Player HealthScript characterDied == true
expect Player/PlayerData/HeroModel Animator state == Death
expect Player Rigidbody constraints == FreezeAll
expect Canvas/HealthBar Slider value < 0.01
# Mashing the controls as he falls changes nothing: the death plays on to the dialog.
tap Punch
frames 2
expect Player/PlayerData/HeroModel Animator state == Death
seconds 1.4
expect Canvas/Deaddialog inactive
expect Canvas/In_GameControls active
expect-timescale == 1
seconds 1
expect Canvas/Deaddialog active
expect DeadView active
expect Canvas/In_GameControls inactive
expect Player inactive
expect-timescale == 0
# Frozen: nothing moves on.
seconds 1
expect Player HealthScript health == 2
tap Canvas/Deaddialog/Panel/Restart
frames 3
expect-timescale == 1
expect Canvas/Deaddialog inactive
expect DeadView inactive
expect Canvas/In_GameControls active
expect Player active
expect Player HealthScript health == 250
expect Player HealthScript characterDied == false
expect count Enemy == 3
expect "Thug 1" HealthScript health == 100
# Time runs: the gang comes down the street again.
expect-position "Thug 1" z > 8.9
seconds 0.5
expect "Thug 1" EnemyMovement followPlayer == true
expect-position "Thug 1" z < 8
expect Player HealthScript health == 250
