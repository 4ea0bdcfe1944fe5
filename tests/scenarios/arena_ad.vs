# scene: arena_street.json
# An arena that ends offers one interstitial; closing it logs where the game resumes.
ads interstitial on
seconds 3
place-at Player "Arenas/Place 1"
frames 2
call Thug/ThugModel AnimationDelegate DeadObject
frames 1
call Thug/ThugModel AnimationDelegate DeadObject
frames 2
expect-ad on-screen
expect "Arenas/Place 1/Arena Duo" EnemyManager adsBool == false
ads close
frames 2
expect-ad off-screen
expect-log "Interstitial closed from: "
expect-log " -> Resume Game from Fight Arena"
