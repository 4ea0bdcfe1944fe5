call Hero FuzzGauge Spawn
call Hero/Spawned FuzzGauge Bump 1
call Other FuzzGauge Vanish
frames 1
set Hero FuzzGauge peer Root/Other
expect Hero FuzzGauge peer == null
call Hero FuzzGauge Vanish
frames 1
expect Hero missing
