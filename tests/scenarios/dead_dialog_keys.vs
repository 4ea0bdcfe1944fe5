# scene: street_fight.json
# The dead dialog answers the keyboard as well as the mouse: Enter, Space and Escape each
# restart the game, one quick tap each (pressed and let go within a frame).
frames 2
set "Thug 1" EnemyMovement enabled false
set "Thug 2" EnemyMovement enabled false
set "Thug 3" EnemyMovement enabled false
place "Thug 1" -40 0 120
place "Thug 2" -44 0 120
place "Thug 3" -48 0 120
frames 10
call Player HealthScript ApplyDamage 1000
seconds 2.5
expect Canvas/Deaddialog active
expect-timescale == 0
key down Return
key up Return
frames 3
expect-timescale == 1
expect Canvas/Deaddialog inactive
expect Player active
expect Player HealthScript health > 200
set "Thug 1" EnemyMovement enabled false
set "Thug 2" EnemyMovement enabled false
set "Thug 3" EnemyMovement enabled false
place "Thug 1" -40 0 120
place "Thug 2" -44 0 120
place "Thug 3" -48 0 120
frames 10
call Player HealthScript ApplyDamage 1000
seconds 2.5
expect Canvas/Deaddialog active
expect-timescale == 0
key down Space
key up Space
frames 3
expect-timescale == 1
expect Canvas/Deaddialog inactive
expect Player active
expect Player HealthScript health > 200
set "Thug 1" EnemyMovement enabled false
set "Thug 2" EnemyMovement enabled false
set "Thug 3" EnemyMovement enabled false
place "Thug 1" -40 0 120
place "Thug 2" -44 0 120
place "Thug 3" -48 0 120
frames 10
call Player HealthScript ApplyDamage 1000
seconds 2.5
expect Canvas/Deaddialog active
expect-timescale == 0
key down Escape
key up Escape
frames 3
expect-timescale == 1
expect Canvas/Deaddialog inactive
expect Player active
expect Player HealthScript health > 200
