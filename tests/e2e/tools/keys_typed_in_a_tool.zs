# Keys typed while a tool runs go with the tool. An Esc and a Tab typed during
# the drag of a line drawn with the right button neither ask for the exit nor
# swap the colours once the line is drawn; an Esc typed while the
# whole-character copy waits for its slot asks nothing either. Otherwise the
# next left click (meant as painting) would confirm the exit and a right click
# (meant as a colour pick) refuse the save, losing the work.
#! check: test -e vodad.ptn
key enter
wait 1500
click right tool line
wait 300
expect text 24 14 始点は？
move cell 2 24
wait 20
press left
glide cell 6 24 50
key esc
key tab
release left
wait 300
expect text 24 14                                   
expect pixel 520 260 7
expect pixel 560 270 0
# The line is there, and the next clicks paint and pick as meant.
expect pixel 96 266 7
click left 120 120
click right 120 120
wait 100
expect text 24 14                                   
expect pixel 120 120 7
# The whole-character copy: the slot is chosen with an Esc typed before it.
click left tool copy
wait 300
key esc
click left 407 30
wait 300
move 130 130
wait 100
expect text 24 14                                   
click left 130 130
wait 100
expect pixel 130 130 7
# Leaving asks as it should, and saves.
key esc
expect text 24 14 終了しますか？(YES-> 左 NO-> 右)
key enter
expect text 24 14 セーブしますか？(YES-> 左 NO-> 右)
key enter
wait 300
key enter
