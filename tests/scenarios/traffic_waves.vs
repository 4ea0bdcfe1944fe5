# The traffic controller switches whole traffic waves on within 100 units of itself and off
# otherwise; a wave's markers (and so its cars) come and go with it.
frames 2
expect "Wave 50" active
expect "Wave 99.9" active
expect "Wave 100" inactive
expect "Wave 150" inactive
expect count Ped == 0
# Moving near the far wave: it switches on, its marker comes into the camera's view and puts a car out.
place Controller 200 0 0
frames 2
expect "Wave 150" active
expect "Wave 50" inactive
expect "Wave 99.9" inactive
expect count Ped == 1
expect-distance #Ped "Wave 150/Marker" < 0.1
# Back again: the wave goes off, and the car with its marker.
place Controller 0 0 0
frames 2
expect "Wave 150" inactive
expect count Ped == 0
