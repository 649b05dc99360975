#! program: driver
#! env: ZIRED_MOUSE=nec
# The same buttons through the NEC dialect of the mouse driver. The driver
# reads the position and each button in calls of their own, so the pointer
# rests before each click, as a hand's does.
wait 100
move 100 100
wait 20
click left
move 120 100
wait 20
click right
expect pixel 100 100 15
expect pixel 120 100 2
key esc
