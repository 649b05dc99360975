# Shifts and quarter turns that add up to nothing give back the character:
# 32 shifts up, then a left turn and its reverse, a right turn and its
# reverse, and four left turns. The corner dots show where each turn takes
# the dot at (0, 0). Each click waits for the full repaint of the canvas.
#! copy: tools2/base.ptn vodad.ptn
#! check: cmp vodad.ptn "$FIXTURES/tools2/base.ptn"
#! check: cmp vodad.bak "$FIXTURES/tools2/base.ptn"
key enter
wait 1500
# One shift up: the top row comes in at the bottom.
click left tool shift_vertical
wait 250
expect pixel 37 335 1
expect pixel 347 335 2
expect pixel 37 325 3
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
click left tool shift_vertical
wait 250
expect pixel 37 25 1
expect pixel 347 25 2
expect pixel 37 335 3
expect pixel 347 335 4
expect pixel 369 21 1
# A left turn takes the dot at (0, 0) to (0, 31); a right turn back.
click left tool rotate
wait 250
expect pixel 37 335 1
expect pixel 369 52 1
click right tool rotate
wait 250
expect pixel 37 25 1
# A right turn takes it to (31, 0); a left turn back.
click right tool rotate
wait 250
expect pixel 347 25 1
click left tool rotate
wait 250
expect pixel 37 25 1
click left tool rotate
wait 250
click left tool rotate
wait 250
click left tool rotate
wait 250
click left tool rotate
wait 250
expect pixel 37 25 1
expect pixel 347 25 2
key esc
key enter
key enter
wait 20
click left 300 380
