# Every core command once, on the fuzz world.
frames 2
seconds 0.25
call Root/Hero FuzzGauge Bump 4
call Hero FuzzGauge Scale 0.5
call Hero FuzzGauge Switch true
call Hero FuzzGauge Rename "two words"
call Hero FuzzGauge Later
set #Player FuzzGauge label "a b"
set Hero FuzzGauge mode Running
set Hero FuzzGauge mode 2
set Hero FuzzGauge offset 1,2,3
set Hero FuzzGauge size (4, 5)
set Hero FuzzGauge tint 1,0,0,1
set Hero FuzzGauge turn 0,90,0
set Hero FuzzGauge mask 4294967295
set Hero FuzzGauge target Root/Other
set Hero FuzzGauge peer Root/Other:FuzzGauge
set Hero FuzzGauge group ["Root","Root/Other"]
set Hero FuzzGauge weights [1.5,2]
set Hero FuzzGauge steps [1,2,3]
set Hero FuzzGauge points [[1,2,3],[4,5,6]]
set Hero FuzzGauge names ["x","y"]
set Hero FuzzGauge enabled false
place Hero 5 0 -2 90
expect Hero FuzzGauge count == 4
expect Hero FuzzGauge level < 0.6
expect Hero FuzzGauge offset == 1,2,3
expect Hero active
expect Nobody missing
expect count Player >= 1
dump
