# The erase asks first: the right button says no and changes nothing; the
# left button anywhere says yes and sets every dot to 0, masked colours
# included. Undo brings the character back and a second undo erases it again.
#! copy: tools2/base.ptn vodad.ptn
#! check: cmp vodad.ptn "$FIXTURES/tools2/erased.ptn"
key enter
wait 1500
# Colour 5 masked.
click left tool mask
wait 300
click left color 5
wait 20
click right
wait 20
move tool erase
press left
wait 30
expect text 24 14 消去しますか？(YES -> 左 NO -> 右)
release left
wait 20
click right 600 380
wait 20
expect text 24 14                                         
expect pixel 37 25 1
expect pixel 97 85 5
expect pointer 600 380
# Yes, with a press outside every region.
click left tool erase
wait 20
click left 20 390
wait 300
expect text 24 14                                         
expect pixel 37 25 0
expect pixel 97 85 0
expect pixel 347 335 0
expect pixel 375 27 0
click left tool undo
wait 300
expect pixel 97 85 5
expect pixel 375 27 5
click left tool undo
wait 300
expect pixel 97 85 0
click right tool save
wait 20
click left 300 380
wait 20
key esc
key enter
key esc
