# scene: arena_street.json
# Leaving a begun fight freezes the gang and counts "Come Back And Save The City in " down from
# 15; coming back resumes the count where it stood; a lapse fails the arena ("Mission Failed"),
# removes its gang and pays nothing.
frames 2
place-at Player "Arenas/Place 1"
frames 2
expect count Enemy == 2
seconds 2.5
place Player 0 0 5
frames 2
# The gang is frozen (inactive); the other arenas are back.
expect Thug inactive
expect count Enemy == 0
expect count FightArena == 3
expect Canvas/MissionBanner MissionGiver MissionOutside == true
expect Canvas/MissionBanner MissionGiver MissionText == "Come Back And Save The City in "
seconds 0.7
expect Canvas/MissionBanner/Label Text text == "Come Back And Save The City in 15"
seconds 1
expect Canvas/MissionBanner/Label Text text == "Come Back And Save The City in 14"
seconds 4
expect Canvas/MissionBanner/Label Text text == "Come Back And Save The City in 10"
# Back inside: the count stops and hides, keeping its seconds; the gang fights on.
place-at Player "Arenas/Place 1"
frames 2
expect Canvas/MissionBanner MissionGiver MissionOutside == false
expect Canvas/MissionBanner/Strip inactive
expect Canvas/MissionBanner MissionGiver CountdownValue < 10.5
expect Canvas/MissionBanner MissionGiver CountdownValue > 9.5
expect count Enemy == 2
expect count FightArena == 0
seconds 3
expect Canvas/MissionBanner MissionGiver CountdownValue > 9.5
# Out again: the banner fills, then goes on from where it stood.
place Player 0 0 5
seconds 0.8
expect Canvas/MissionBanner/Label Text text == "Come Back And Save The City in 10"
seconds 8
expect Canvas/MissionBanner/Label Text text == "Come Back And Save The City in 2"
seconds 2
expect Canvas/MissionBanner/Label Text text == "Come Back And Save The City in 0"
seconds 0.5
# The lapse: the left arena fails, not one of the arenas that never began.
expect Thug missing
expect Canvas/MissionBanner MissionGiver MissionOutsideFailed == false
expect Canvas/MissionBanner MissionGiver CountdownValue == 15
expect Canvas/MissionBanner MissionGiver MissionText == "Mission Failed"
expect "Arenas/Place 1/Arena Duo" EnemyManager finish == false
expect "Arenas/Place 2/Arena Duo" EnemyManager finish == true
expect "Arenas/Place 3/Arena Duo" EnemyManager finish == true
expect Arenas ManagerFight out_play == 2
seconds 0.7
expect Canvas/MissionBanner/Label Text text == "Mission Failed"
expect Canvas/MoneyCounter/Money Text text == 990
expect-save money missing
seconds 0.4
expect "Arenas/Place 1/Arena Duo" missing
