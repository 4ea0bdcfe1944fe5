seconds 1e10
frames 3000000000
set Hero FuzzGauge count 1e10
set Hero FuzzGauge count nan
set Hero FuzzGauge level 1e39
set Hero FuzzGauge mask -1
set Hero FuzzGauge mode 7
call Hero FuzzGauge Bump 2.5
drag Button 1 1 1e30
set Hero FuzzGauge steps [1,1e10]
