# A mixed run of shifts and turns is one undo step: undo gives back the
# character as it was before the first of them, a second undo redoes the whole
# run. A free-hand dot between two shifts starts a new step at the second.
#! copy: tools2/base.ptn vodad.ptn
#! check: cmp vodad.bak "$FIXTURES/tools2/base.ptn"
#! check: cmp vodad.ptn "$FIXTURES/tools2/mixed_run.ptn"
key enter
wait 1500
# Undo before any change does nothing.
click left tool undo
wait 20
expect pixel 37 25 1
# Up, a left turn, right, right.
click left tool shift_vertical
wait 250
click left tool rotate
wait 250
click right tool shift_horizontal
wait 250
click right tool shift_horizontal
wait 250
expect pixel 47 335 1
click right tool undo
wait 20
expect pixel 37 25 1
expect pixel 347 335 4
expect pixel 369 21 1
click right tool save
wait 20
click left 300 380
wait 20
click left tool undo
wait 20
expect pixel 47 335 1
expect pixel 370 52 1
click right tool save
wait 20
click left 300 380
wait 20
# A dot in cell (15, 15), then a shift down: undo takes back the shift only.
click left cell 15 15
wait 20
click right tool shift_vertical
wait 250
expect pixel 187 185 7
click left tool undo
wait 20
expect pixel 187 175 7
expect pixel 47 335 1
# Leave without saving.
key esc
key enter
key esc
