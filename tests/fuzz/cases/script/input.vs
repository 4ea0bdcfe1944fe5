tap Button
hold Button
frames 3
release Button
pointer down 0 200 600
pointer move 0 250 620
pointer up 0 250 620
pointer down -1 10 10
frames 1
drag Button 40 -20 0.2
key down Space
key up Space
key down Left Shift
joystick 0.5 -0.5
joystick release
frames 2
