# Filled boxes in the left colour, one dragged down and to the right and one
# up and to the left; a right press during the second drag does not cancel
# it, and the right button at the next start prompt ends the tool.
#! args: -c1
#! copy: tools/shapes_box.ptn expected.ptn
#! check: cmp vodad.ptn expected.ptn
key enter
wait 1500
click left 407 251
click left tool box
# (20, 20) to (24, 22).
move cell 20 20
press left
wait 30
glide cell 24 22 60
wait 30
release left
wait 50
# (30, 30) to (28, 27).
move cell 30 30
press left
wait 30
glide cell 28 27 40
press right
wait 30
release right
wait 30
expect text 24 14 終点は？
release left
wait 50
expect text 24 14 始点は？
expect pixel 317 295 2
click right
wait 20
click right tool save
wait 20
expect text 24 14 vodad.ptnに記録しました（何か押してね）
click left 300 380
key esc
click left 100 100
click right
