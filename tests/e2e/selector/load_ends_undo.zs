# A load through the dialog ends the undo: the undo tool afterwards leaves
# the loaded character as it is, and the thumbnails show the set read.
#! copy: editor/two_colours.ptn vodad.ptn
#! copy: selector/blank_one.ptn blank.ptn
key enter
wait 1500
click left 55 25
expect pixel 57 25 7
click left 550 215
type blank
key enter
wait 1000
expect text 24 14 blank.ptnから読み込みました（何か押してね）
click left 300 380
wait 700
expect pixel 37 25 0
expect pixel 369 21 0
click left 384 215
wait 700
expect pixel 37 25 0
expect pixel 57 25 0
expect pixel 369 21 0
key esc
key enter
click right 100 100
