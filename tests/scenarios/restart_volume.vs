# scene: arena_street.json
# Falling off the world: anything but the hero falls through the volume below the city; the
# hero entering it starts "Scene 01" afresh.
frames 2
place-at Player "Arenas/Place 1"
frames 2
expect count Enemy == 2
set Player HealthScript health 120
# A thug dropped into the volume (its chase off, so only gravity moves it) falls on through it.
set Thug EnemyMovement enabled false
place Thug 0 -33 40
seconds 0.5
expect Thug active
expect-position Thug y < -34
expect Player HealthScript health == 120
expect "Arenas/Place 1/Arena Duo" EnemyManager FirstTimeEnter == false
# The hero walks off the edge of the ground and falls.
place Player 0 0.2 198
joystick 0 1
seconds 1
joystick release
expect-position Player y < 0
seconds 4
expect-position Player y > -0.1
expect-position Player z < 1
expect Player HealthScript health == 250
expect "Arenas/Place 1/Arena Duo" EnemyManager FirstTimeEnter == true
expect count FightArena == 3
expect count Enemy == 0
