# A button held on the left/right shift scrolls the character left, one dot
# for each pass of the main loop, each pass repainting the whole canvas; one
# undo afterwards brings back the character as it was before the press.
#! copy: tools2/base.ptn vodad.ptn
#! check: python3 "$FIXTURES/tools2/shifted_left.py" vodad.bak "$FIXTURES/tools2/base.ptn" 2 31
#! check: cmp vodad.ptn "$FIXTURES/tools2/base.ptn"
key enter
wait 1500
move tool shift_horizontal
press left
wait 1000
release left
wait 250
click right tool save
wait 20
expect text 24 14 vodad.ptnに記録しました（何か押してね）
click left 300 380
wait 20
click left tool undo
wait 20
expect pixel 37 25 1
expect pixel 347 25 2
key esc
key enter
key enter
wait 20
click left 300 380
