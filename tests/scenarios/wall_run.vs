# Wall running: against the building ahead the hero sticks to its face, any swing ends, the
# walker and the web shooter go off with the gravity flag, and the joystick runs the hero along
# the face; past its edge the walker takes the hero back.
frames 2
# A swing first, up in the air between the buildings.
set Player Rigidbody constraints FreezeRotation|FreezePositionY
place Player 0 8 0
frames 3
hold Swing
frames 1
expect Player/PlayerData/HeroModel GrapplingGun isGrappling == true
# Against the face ahead (z = 20), 0.65 from it.
set Player Rigidbody constraints FreezeRotation
place Player 0 8 19.35
set Player Rigidbody velocity 0,0,0
frames 3
expect Player/PlayerData/HeroModel Animator IsWallRide == true
expect Player/PlayerData/HeroModel Animator IsSwinging == false
expect Player/PlayerData/HeroModel GrapplingGun isGrappling == false
expect Player/PlayerData/HeroModel GrapplingGun enabled == false
expect Player WalkerController enabled == false
expect Player Rigidbody useGravity == false
expect count WebSpots == 1
# The swing button does nothing while on the wall.
release Swing
frames 1
hold Swing
frames 3
expect Player/PlayerData/HeroModel GrapplingGun isGrappling == false
release Swing
# The stick centred: the hero stays where it is.
seconds 1
expect-position Player y > 7.99
expect-position Player y < 8.01
expect Player Rigidbody velocity == 0,0,0
# To the left: the hero runs along the face towards its edge at x = -6.
joystick -1 0
seconds 0.4
expect Player/PlayerData/HeroModel Animator WallX < -0.9
expect Player/PlayerData/HeroModel Animator IsWallRide == true
expect-position Player x < -1
expect-position Player y > 7.9
seconds 1
# Past the edge: the walker has the hero again and it falls.
expect-position Player x < -6
expect Player/PlayerData/HeroModel Animator IsWallRide == false
expect Player WalkerController enabled == true
expect Player/PlayerData/HeroModel GrapplingGun enabled == true
joystick release
seconds 1.5
expect Player WalkerController isGrounded == true
