# scene: Training Ground
# The climber clings to its wall only when close and facing it; C toggles climbing; it climbs
# without gravity and lets go. Key 2 hands it the keyboard, so the hero stands still meanwhile.
frames 5
key down 2
frames 1
key up 2
frames 1
expect Stations StationSelector selected == 2
expect Canvas/In_GameControls/Joystick inactive

# Not near the wall (3.5 m from it): C changes nothing.
place "Stations/Climbing Wall/Climber" -7 1 1.5 0
frames 10
key down C
frames 2
key up C
frames 2
expect "Stations/Climbing Wall/Climber" ClimbScript climbing == false
expect "Stations/Climbing Wall/Climber" Rigidbody useGravity == true

# Close, but facing away: the forward ray finds no wall.
place "Stations/Climbing Wall/Climber" -7 1 3.8 180
frames 10
key down C
frames 2
key up C
frames 2
expect "Stations/Climbing Wall/Climber" ClimbScript climbing == false

# Close and facing it: C grabs the wall, gravity goes off.
place "Stations/Climbing Wall/Climber" -7 1 3.8 0
frames 10
key down C
frames 2
key up C
frames 2
expect "Stations/Climbing Wall/Climber" ClimbScript climbing == true
expect "Stations/Climbing Wall/Climber" Rigidbody useGravity == false
expect "Stations/Climbing Wall/Climber" ClimbScript wallNormal == 0,0,-1

# W climbs up the wall; released, it hangs there.
key down W
seconds 1.2
key up W
seconds 0.5
expect-position "Stations/Climbing Wall/Climber" y > 3
seconds 1
expect-position "Stations/Climbing Wall/Climber" y > 3
expect-position "Stations/Climbing Wall/Climber" z > 4.5
expect-position Player z < -11.9

# C again lets go: gravity brings it down.
key down C
frames 2
key up C
frames 2
expect "Stations/Climbing Wall/Climber" ClimbScript climbing == false
expect "Stations/Climbing Wall/Climber" Rigidbody useGravity == true
seconds 2
expect-position "Stations/Climbing Wall/Climber" y < 1.2
