# The desktop and phone habits: Enter presses a dialog's default button, Escape (and the Android
# back key) opens the settings in play and closes an open dialog, and time stands still while the
# settings are up. The toggles: music off and on, the sound effects off leaving the music on.
frames 1
key down Return
frames 1
key up Return
frames 1
expect Consent inactive
tap Start
seconds 1.3
expect Player active
# The hero's drivers found the model that was switched on with them.
expect Player AnimationControl animator == Player/PlayerData/HeroModel:Animator
expect Player ThunderClap animator == Player/PlayerData/HeroModel:Animator
key down Escape
frames 1
key up Escape
frames 1
expect SettingsDialog active
expect-timescale == 0
# Space presses the dialog's default button (RESUME), and the jump under it hears nothing.
key down Space
frames 1
key up Space
frames 1
expect Player/PlayerData/HeroModel Animator IsGrounded == true
expect SettingsDialog inactive
expect-timescale == 1
key down "AC Back"
frames 1
key up "AC Back"
frames 1
expect SettingsDialog active
tap Settings/SettingsDialog/Panel/MUSIC/ON
frames 2
expect Music AudioSource isPlaying == false
expect Settings/SettingsDialog/Panel/MUSIC/OFF active
tap Settings/SettingsDialog/Panel/SFX/ON
frames 2
expect Settings/SettingsDialog/Panel/SFX/OFF active
expect Music AudioSource isPlaying == false
tap Settings/SettingsDialog/Panel/MUSIC/OFF
frames 2
expect Music AudioSource isPlaying == true
key down Escape
frames 1
key up Escape
frames 1
expect SettingsDialog inactive
expect-timescale == 1
