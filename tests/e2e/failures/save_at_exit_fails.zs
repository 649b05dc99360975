# The save at exit fails (its folder does not exist): the editor goes back to
# editing instead of ending, with the work and the hover texts there, and the
# work can then be saved under another name through the dialog.
#! args: -snone/set.ptn
#! check: test ! -e none
#! check: cmp kept.ptn "$FIXTURES/editor/two_colours.ptn"
#! check: cmp kept.bak "$FIXTURES/editor/two_colours.ptn"
key enter
wait 1500
click left 35 25
click left 45 25
click left 404 250
click left 85 75
click left 470 30
click left cell 31 31
move 450 315
press left
glide 639 315 100
release left
wait 20
key esc
key enter
key enter
wait 50
expect text 24 14 セーブファイルがオープンできない！（何か押してね）
click left 300 380
wait 200
expect text 24 14                                                             
expect pixel 369 21 7
expect palette 2 15 15 0
# The exit button is dark again.
expect pixel 599 201 0
move 580 215
wait 50
expect text 24 14 ファイルへ書き出します(L/R)
click left 580 215
type kept
key enter
wait 1000
expect text 24 14 kept.ptnに記録しました（何か押してね）
click left 300 380
wait 100
key esc
key enter
key enter
wait 50
expect text 24 14 kept.ptnに記録しました（何か押してね）
click left 300 380
