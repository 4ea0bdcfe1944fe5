# Waypoint markers put cars on the road as they come into the camera's view and take them off as
# they leave it. The road: A -> B -> C (a right turn) -> D, with the camera first looking away.
frames 2
expect count Ped == 1
expect Road/A WaveSystem isViewinScene == false
# Drawn fully transparent, yet seen by the camera.
expect Road/A MeshRenderer color == 1,1,1,0
# Turning to the road: each marker that comes into view puts one car at its own place.
place Camera 0 2 0 0
frames 1
expect count Ped == 5
expect Road/A WaveSystem isViewinScene == true
expect-distance #Ped Road/A == 0
frames 30
expect count Ped == 5
# A's car drives on at 2 units a second (13 in 6.5 s), through B and on towards C.
seconds 6
expect-position #Ped x == 0
expect-position #Ped z > 32.95
expect-position #Ped z < 33.05
expect count Ped == 5
# A leaves the view (the camera moves past it). B took A's car over when it reached B, so A has
# nothing left to remove.
place Camera 0 2 32 0
frames 2
expect Road/A WaveSystem isViewinScene == false
expect count Ped == 5
# B leaves the view too: the car it took over from A goes with it.
place Camera 0 2 41.5 0
frames 2
expect Road/B WaveSystem isViewinScene == false
expect count Ped == 4
# Something tagged "Ped" walking into a marker in view is left alone...
place Stroller 20 0 40
frames 3
expect Stroller active
place Stroller -30 0 -30
frames 3
# ...but out of view the marker removes it.
place Camera 0 2 100 0
frames 2
expect Road/D WaveSystem isViewinScene == false
place Stroller 20 0 40
frames 3
expect Stroller missing
# Everything out of view: no car is left.
expect count Ped == 0
