# The controls' layout mode from the settings in play: the live controls give way to their
# stand-ins, Escape (and Back) leaves it for the settings with the game still stopped, a drag
# moves a control for good, and the left-handed and rumble toggles show and keep their state.
frames 1
key down Return
frames 1
key up Return
frames 1
tap Start
seconds 1.3
key down Escape
frames 1
key up Escape
frames 1
tap Settings/SettingsDialog/Panel/ArrangeControls
frames 2
expect Settings/ControlsLayout active
expect SettingsDialog inactive
expect Canvas/In_GameControls inactive
expect-timescale == 0
drag Settings/ControlsLayout/Jump -300 200 0.3
frames 2
expect Settings/ControlsLayout ControlsLayoutEditor selected == 1
key down Escape
frames 1
key up Escape
frames 1
expect Settings/ControlsLayout inactive
expect SettingsDialog active
expect-timescale == 0
expect Canvas/In_GameControls ControlsLayout customLayout == true
tap Settings/SettingsDialog/Panel/LEFTHANDED/OFF
frames 2
expect Settings/SettingsDialog/Panel/LEFTHANDED/ON active
tap Settings/SettingsDialog/Panel/RUMBLE/ON
frames 2
expect Settings/SettingsDialog/Panel/RUMBLE/OFF active
tap Settings/SettingsDialog/Panel/Resume
frames 2
expect SettingsDialog inactive
expect-timescale == 1
expect Canvas/In_GameControls active
