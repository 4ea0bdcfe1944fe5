# The swing button and the web shooter. On the ground a press does nothing; in the air the web
# sticks to the building on the right, raised to twice its height plus 30, on a joint spanning a
# third to a half of the hero's distance to it; letting go in the air leaves the hero to the
# physics until the wall run's step hands it back; landing ends a swing and hides the button.
frames 2
expect Canvas/In_GameControls/Swing inactive
# On the ground: Left Shift finds no button to press, and a press set by hand is cleared.
key down Left Shift
set Canvas/In_GameControls/Swing MyButton buttonPressed true
frames 3
key up Left Shift
expect Canvas/In_GameControls/Swing MyButton buttonPressed == false
expect Player/PlayerData/HeroModel GrapplingGun isGrappling == false
expect Player/PlayerData/HeroModel GrapplingGun insta == true
expect Player WalkerController enabled == true
# Held in the air at height 10, 5 from the building's face: the button shows, a press swings.
set Player Rigidbody constraints FreezeRotation|FreezePositionY
place Player 0 10 0
frames 3
expect Canvas/In_GameControls/Swing active
hold Swing
frames 1
expect Player/PlayerData/HeroModel GrapplingGun isGrappling == true
expect Player/PlayerData/HeroModel GrapplingGun grapplePoint == 5,50,0
expect Player SpringJoint connectedAnchor == 5,50,0
expect Player SpringJoint autoConfigureConnectedAnchor == false
# The hero is sqrt(25 + 1600) = 40.3113 from the anchor.
expect Player SpringJoint maxDistance == 13.4371
expect Player SpringJoint minDistance == 20.1556
expect Player SpringJoint spring == 2
expect Player SpringJoint damper == 5
expect Player SpringJoint massScale == 1
expect Player/PlayerData/HeroModel Animator IsSwinging == true
expect Player/PlayerData/HeroModel LineRenderer positions != []
expect count WebSpots == 1
frames 2
expect Player WalkerController enabled == false
expect Player Rigidbody useGravity == true
# Holding on starts no second swing.
seconds 0.5
expect count WebSpots == 1
expect Player/PlayerData/HeroModel GrapplingGun insta == false
# Let go in the air: still the physics' for this frame, the walker's from the next step, with
# the gravity flag left on.
release Swing
frames 1
expect Player/PlayerData/HeroModel GrapplingGun isGrappling == false
expect Player/PlayerData/HeroModel Animator InAirAfterSwing == true
expect Player WalkerController enabled == false
expect Player Rigidbody useGravity == true
frames 2
expect Player WalkerController enabled == true
expect Player Rigidbody useGravity == true
seconds 0.6
expect count WebSpots == 0
# A swing just above the ground, then ground comes up under the hero: the button hides, the
# swing ends and the walker has the hero back at once, gravity off.
place Player 0 1 0
frames 3
hold Swing
frames 1
expect Player/PlayerData/HeroModel GrapplingGun isGrappling == true
place Step 0 0.1 0
frames 2
expect Canvas/In_GameControls/Swing inactive
expect Player/PlayerData/HeroModel GrapplingGun isGrappling == false
expect Player/PlayerData/HeroModel Animator IsSwinging == false
expect Player WalkerController enabled == true
expect Player Rigidbody useGravity == false
release Swing
