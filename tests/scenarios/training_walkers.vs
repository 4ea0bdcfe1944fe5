# scene: Training Ground
# The three walkers on the named axes: key 3 hands them the keyboard. PlayerController walks by
# the camera's heading and jumps only when its four ground rays find the floor; the class's
# animator is the one of the last started (B); Pmovement slides in its own axes and jumps even
# in the air; the tank drives along its forward.
frames 5
key down 3
frames 1
key up 3
frames 10
expect Stations StationSelector selected == 3
expect "Stations/Walkers/PlayerController A" PlayerController anim == "Stations/Walkers/PlayerController B:Animator"
expect "Stations/Walkers/PlayerController B" PlayerController anim == "Stations/Walkers/PlayerController B:Animator"

key down W
seconds 1
expect "Stations/Walkers/PlayerController B" Animator IsWalking == true
expect "Stations/Walkers/PlayerController A" Animator IsWalking == false
key up W
seconds 1
expect "Stations/Walkers/PlayerController B" Animator IsWalking == false
expect-position "Stations/Walkers/PlayerController A" z > 4.5
expect-position "Stations/Walkers/PlayerController B" z > 4.5
expect-position "Stations/Walkers/Pmovement Puck" z > 5
expect-position "Stations/Walkers/Player Tank" z > 5.5
expect-position Player z < -11.9

# On the floor, Space jumps once, however long it is held.
key down Space
frames 6
expect "Stations/Walkers/PlayerController A" PlayerController pressedJump == true
expect-position "Stations/Walkers/PlayerController A" y > 1.05
seconds 1.5
expect-position "Stations/Walkers/PlayerController A" y < 0.95
key up Space
frames 2
expect "Stations/Walkers/PlayerController A" PlayerController pressedJump == false

# Lifted off the floor, the rays find nothing: no jump. The puck jumps in the air all the same.
place "Stations/Walkers/PlayerController A" 7.5 4 6
place "Stations/Walkers/Pmovement Puck" 13 4 6
frames 1
key down Space
frames 3
key up Space
expect "Stations/Walkers/PlayerController A" PlayerController pressedJump == false
frames 6
expect-position "Stations/Walkers/Pmovement Puck" y > 4.2
seconds 2
expect-position "Stations/Walkers/PlayerController A" y < 0.95

# The tank turns about its own up axis on the horizontal axis, then drives its new way (+x).
key down D
seconds 1
key up D
seconds 0.5
key down W
seconds 1
key up W
seconds 0.5
expect-position "Stations/Walkers/Player Tank" x > 18.5
