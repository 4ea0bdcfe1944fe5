# The city's traffic while the camera turns round and the hero walks a block: there is always
# traffic, and never more cars than the markers in view could have put out (about 50 from a street).
tap Accept
frames 2
tap Start
seconds 1.3
frames 10
expect count Ped > 20
expect count Ped <= 60
# A full turn, an eighth at a time.
drag Canvas/In_GameControls/InputField 300 0 0.5
frames 2
expect count Ped > 20
expect count Ped <= 60
drag Canvas/In_GameControls/InputField 300 0 0.5
frames 2
expect count Ped <= 60
drag Canvas/In_GameControls/InputField 300 0 0.5
frames 2
expect count Ped <= 60
drag Canvas/In_GameControls/InputField 300 0 0.5
frames 2
expect count Ped > 20
expect count Ped <= 60
drag Canvas/In_GameControls/InputField 300 0 0.5
frames 2
expect count Ped <= 60
drag Canvas/In_GameControls/InputField 300 0 0.5
frames 2
expect count Ped <= 60
drag Canvas/In_GameControls/InputField 300 0 0.5
frames 2
expect count Ped <= 60
drag Canvas/In_GameControls/InputField 300 0 0.5
frames 2
expect count Ped > 20
expect count Ped <= 60
# Up the avenue a whole block (60 m), the camera behind him.
joystick 0 1
seconds 3
expect count Ped > 20
expect count Ped <= 60
seconds 3
expect count Ped <= 60
seconds 3
expect-position Player z > 60
expect count Ped > 20
expect count Ped <= 60
joystick release
