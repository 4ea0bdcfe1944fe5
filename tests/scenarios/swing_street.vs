# Web-swinging down the street: from a running (power) jump the hero chains swings from the
# buildings on either side and covers the street without once touching the ground, faster than
# it runs; the web line shows while a swing holds. The lines marked "shot:" are where
# scripts/swing-shots.sh takes its screenshots.
frames 2
joystick 0 1
seconds 0.3
# shot: run
hold Jump
frames 12
release Jump
frames 8
# shot: jump
hold Swing
frames 18
# shot: swing 1
expect Player/PlayerData/HeroModel GrapplingGun isGrappling == true
frames 30
release Swing
frames 8
frames 12
expect Player WalkerController isGrounded == false
hold Swing
frames 18
expect Player/PlayerData/HeroModel GrapplingGun isGrappling == true
frames 30
release Swing
frames 8
# shot: flight 2
frames 12
expect Player WalkerController isGrounded == false
hold Swing
frames 18
# shot: swing 3
expect Player/PlayerData/HeroModel GrapplingGun isGrappling == true
frames 30
release Swing
frames 8
frames 12
expect Player WalkerController isGrounded == false
hold Swing
frames 18
expect Player/PlayerData/HeroModel GrapplingGun isGrappling == true
frames 30
release Swing
frames 8
# shot: flight 4
frames 12
expect Player WalkerController isGrounded == false
hold Swing
frames 18
# shot: swing 5
expect Player/PlayerData/HeroModel GrapplingGun isGrappling == true
frames 30
release Swing
frames 8
frames 12
expect Player WalkerController isGrounded == false
hold Swing
frames 18
expect Player/PlayerData/HeroModel GrapplingGun isGrappling == true
frames 30
release Swing
frames 8
frames 12
expect Player WalkerController isGrounded == false
hold Swing
frames 18
expect Player/PlayerData/HeroModel GrapplingGun isGrappling == true
frames 30
release Swing
frames 8
frames 12
expect Player WalkerController isGrounded == false
expect-position Player z > 80
expect-position Player y > 8
# No landing yet: the power jump's burst comes with the first one.
expect Kankar missing
seconds 0.2
expect count WebSpots == 0
