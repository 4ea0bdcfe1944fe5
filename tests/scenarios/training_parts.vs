# scene: Training Ground
# Each part that runs on its own in the training ground does its thing once: the stroller's pad
# (AnimationController), the sparring fist (universalattack), the clap dummies (EnemyCollision),
# the seeker (EnemyAI), and on the hero the keyboard attacks (AttackController) and the axes fed
# to its animator (AnimationSpider).
frames 5

# The hero steps on the pad: run_vorn sets "Walk", the stroller walks three strides, then idles.
expect "Stroll/Stroller/Model" Animator state == Idle
place Player 10 0 15.5
frames 3
expect "Stroll/Walk Pad" PadEvent presses == 1
frames 3
expect "Stroll/Stroller/Model" Animator state == Walk
seconds 4
expect "Stroll/Stroller/Model" Animator state == Idle
place Player 0 0 -12 0
frames 5

# The sparring fist, held still: it flinches the dummy once per switching on, with no damage.
set "Sparring/Sparring Arm" Oscillator period 0
place "Sparring/Sparring Arm/Fist" 3 1.3 14
frames 2
set "Sparring/Sparring Arm/Fist" universalattack enabled false
set "Sparring/Sparring Arm/Fist" universalattack enabled true
frames 2
expect "Sparring/Sparring Arm/Fist" universalattack is_player == true
place "Sparring/Sparring Arm/Fist" -0.3 1.3 12
frames 2
expect "Sparring/Sparring Arm/Fist" universalattack is_player == false
expect "Sparring/Sparring Dummy/Model" Animator state != Enemy_Idle
seconds 1.5
expect "Sparring/Sparring Dummy/Model" Animator state == Enemy_Idle
expect "Sparring/Sparring Arm/Fist" universalattack is_player == false
set "Sparring/Sparring Arm/Fist" universalattack enabled false
set "Sparring/Sparring Arm/Fist" universalattack enabled true
frames 2
expect "Sparring/Sparring Dummy/Model" Animator state != Enemy_Idle

# Close to the clap dummies, L claps: both are thrown and fall.
place Player 0 0 -6.5 0
frames 10
key down L
frames 3
key up L
seconds 1.2
expect "Clap Dummies/Clap Dummy L/Model" Animator state == SweepFall
expect "Clap Dummies/Clap Dummy R/Model" Animator state == SweepFall
seconds 2

# The seeker has caught up with its lure and stands within 2 m of it.
expect-distance "Seeker Pen/Seeker" "Seeker Pen/Lure" <= 2.1
expect-log "EnemyAI distance"

# The hero's own keyboard parts: D feeds AxisX, R plays a random punch.
key down D
seconds 0.5
expect Player/PlayerData/HeroModel Animator AxisX > 0.9
key up D
seconds 1
key down R
frames 2
key up R
frames 1
expect Player/PlayerData/HeroModel Animator state != Locomotion
