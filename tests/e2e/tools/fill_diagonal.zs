# A region bounded by a diagonal line does not leak across the line's
# corners, and the right button fills with the right colour.
#! args: -c1
#! copy: tools/fill_diagonal.ptn expected.ptn
#! check: cmp vodad.ptn expected.ptn
key enter
wait 1500
# The diagonal from (0, 31) to (31, 0) in white.
click right tool line
move cell 0 31
press left
wait 30
glide cell 31 0 320
wait 30
release left
wait 50
# Red as the right colour, then the fill with the right button.
click right 407 251
click right tool fill
click left cell 0 0
wait 600
expect pixel 37 25 2
expect pixel 347 335 0
click right tool save
wait 20
expect text 24 14 vodad.ptnに記録しました（何か押してね）
click left 300 380
key esc
click left 100 100
click right
