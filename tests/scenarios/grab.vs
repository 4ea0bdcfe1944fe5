# Grab and slam: key C on the ground plays the grab; its hand catches the first enemy in reach,
# lifts it hanging from the hand, slams it down by the hero, and the enemy stands up again.
# In the air the key does nothing.
frames 1
set "Thug 1" EnemyMovement followPlayer false
set "Thug 2" EnemyMovement followPlayer false
frames 1
set "Thug 1" Rigidbody velocity 0,0,0
set "Thug 2" Rigidbody velocity 0,0,0
frames 2
expect Canvas/In_GameControls/FightControls/Grab active
key down C
frames 1
key up C
expect Player/PlayerData/HeroModel Animator state == "Grab And Slam"
expect HandGrabber inactive
# The hand opens at 0.28 s and closes on the thug in front at once.
seconds 0.3
expect Player/PlayerData/HeroModel InnerAnimationControl enemyCollider != null
expect HandGrabber inactive
expect ThugModel Animator state == "Hanging Idle"
expect "Thug 2/ThugModel" Animator state != "Hanging Idle"
# Held up high: it moves with the hand, frozen like a knocked-down body.
seconds 0.25
expect-position ThugModel y > 1.5
expect "Player/PlayerData/HeroModel/Body/Skeleton/Hips/Spine/Chest/RightUpperArm/RightForeArm/RightHand/Thug 1" Rigidbody constraints == FreezeAll
# The slam at 1 s: let go into the enemies' holder, lying on the ground.
seconds 0.5
expect "EnemyHolder/Thug 1" active
expect ThugModel Animator state == DeathGround
expect-position "EnemyHolder/Thug 1" y < 0.3
# Half a second later it stands up, upright, and halfway up it fights again.
seconds 0.55
expect ThugModel Animator state == "Stand Up"
seconds 0.6
expect "EnemyHolder/Thug 1" Rigidbody constraints == FreezeRotation
expect "EnemyHolder/Thug 1" EnemyMovement enabled == true
expect-position "EnemyHolder/Thug 1" y < 0.05
# In the air key C starts nothing.
hold Jump
frames 6
release Jump
key down C
frames 1
key up C
expect Player/PlayerData/HeroModel Animator state != "Grab And Slam"
