# scene: arena_street.json
# The loop of a fight: entering an arena spawns its gang, hides the other arenas and shows
# "Fight the Enemies"; clearing it with the hero inside pays 1 to 4 into the label and the save
# store at once, heals 2 and shows "Mission Passed", once; the arena goes 1 s later, and when
# every arena of the batch has ended the next batch comes, never on the last one's place.
frames 2
expect count FightArena == 3
expect count Enemy == 0
expect Arenas ManagerFight out_play == 3
expect "Arenas/Place 1/Arena Duo/Beacon" active
expect-save money missing
place-at Player "Arenas/Place 1"
frames 2
expect count Enemy == 2
expect count FightArena == 0
expect "Arenas/Place 1/Arena Duo" EnemyManager FirstTimeEnter == false
expect "Arenas/Place 2/Arena Duo" inactive
expect "Arenas/Place 3/Arena Duo" inactive
# The beacon goes for good; the red edge stays to show where the fight ends.
expect "Arenas/Place 1/Arena Duo/Beacon" inactive
expect "Arenas/Place 1/Arena Duo/Edge" active
expect Canvas/MissionBanner MissionGiver MissionText == "Fight the Enemies"
seconds 0.7
expect Canvas/MissionBanner/Label active
expect Canvas/MissionBanner/Label Text text == "Fight the Enemies"
# One thug down (its death sequence ends by deactivating it): the fight goes on.
call Thug/ThugModel AnimationDelegate DeadObject
frames 2
expect count Enemy == 1
expect "Arenas/Place 1/Arena Duo" EnemyManager finish == true
expect Canvas/MoneyCounter/Money Text text == 990
# The last one down: won in the next physics step.
set Player HealthScript health 200
call Thug/ThugModel AnimationDelegate DeadObject
frames 2
expect "Arenas/Place 1/Arena Duo" EnemyManager finish == false
expect Arenas ManagerFight out_play == 2
expect Canvas/MoneyCounter/Money Text text >= 991
expect Canvas/MoneyCounter/Money Text text <= 994
expect-save money >= 991
expect-save money <= 994
# The seed draws 4.
expect-save money == 994
expect Player HealthScript health == 202
expect count FightArena == 3
# The hero stays inside for the arena's last second: paid and healed once.
seconds 0.7
expect Canvas/MissionBanner/Label Text text == "Mission Passed"
expect Canvas/MoneyCounter/Money Text text == 994
expect-save money == 994
expect Player HealthScript health == 202
seconds 0.2
expect "Arenas/Place 1/Arena Duo" active
seconds 0.15
expect "Arenas/Place 1/Arena Duo" missing
expect Canvas/MoneyCounter/Money Text text == 994
# The other two, one after the other.
place-at Player #FightArena
frames 2
expect "Arenas/Place 2/Arena Duo" EnemyManager FirstTimeEnter == false
call Thug/ThugModel AnimationDelegate DeadObject
frames 1
call Thug/ThugModel AnimationDelegate DeadObject
frames 2
expect Arenas ManagerFight out_play == 1
seconds 1.2
place-at Player #FightArena
frames 2
expect "Arenas/Place 3/Arena Duo" EnemyManager FirstTimeEnter == false
call Thug/ThugModel AnimationDelegate DeadObject
frames 1
call Thug/ThugModel AnimationDelegate DeadObject
frames 2
# All three ended: the next batch stands on the two other places, not on the last one's.
expect Arenas ManagerFight Whats_last_location == "Arenas/Place 3"
expect Arenas ManagerFight out_play == 2
expect "Arenas/Place 1/Arena Duo" EnemyManager FirstTimeEnter == true
expect "Arenas/Place 2/Arena Duo" EnemyManager FirstTimeEnter == true
expect "Arenas/Place 3" active
expect count Enemy == 0
seconds 1.2
expect "Arenas/Place 3/Arena Duo" missing
expect count FightArena == 2
expect-save money == 999
