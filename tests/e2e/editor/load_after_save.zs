# A right click on the load tool reads the saved file back: the dots and the
# palette level changed since the save return, and the work slot keeps what
# it holds, since files never hold it.
#! check: test -e vodad.ptn
key enter
wait 1500
click left 35 25
click right 580 215
wait 20
click left 300 380
wait 20
# Changes after the save: a red dot, a level, and a dot in the work slot.
click left 404 250
click left 45 25
move slider r 0
press left
wait 10
release left
wait 20
expect palette 2 0 0 0
click left 580 140
click left 85 75
expect pixel 572 125 2
click left 370 30
expect pixel 47 25 2
click right 560 215
wait 20
expect text 24 14 vodad.ptnから読み込みました（何か押してね）
click left 300 380
# The whole canvas and 27 thumbnails are repainted: about half a second.
wait 700
expect palette 2 15 0 0
expect pixel 37 25 7
expect pixel 47 25 0
expect pixel 370 21 0
expect pixel 572 125 2
click left 580 140
expect pixel 87 75 2
key esc
click left 100 100
click right
