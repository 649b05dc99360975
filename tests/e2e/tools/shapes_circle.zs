# Circles of radius 0 to 3, the radius being the distance from the centre
# to the release cell cut to a whole number, and one of radius 3 at the
# grid's corner that keeps only the arcs inside the grid.
#! args: -c1
#! copy: tools/shapes_circle.ptn expected.ptn
#! check: cmp vodad.ptn expected.ptn
key enter
wait 1500
click left tool circle
expect text 24 14 中心は？
# r = 0 about (3, 3): released in the centre.
move cell 3 3
press left
wait 30
expect text 24 14 大きさは？
release left
wait 50
expect text 24 14 中心は？
# r = 1 about (10, 3), released at (11, 3).
move cell 10 3
press left
wait 30
glide cell 11 3 20
wait 30
release left
wait 50
# r = 2 about (3, 10), released at (5, 10).
move cell 3 10
press left
wait 30
glide cell 5 10 20
wait 30
release left
wait 50
# r = 3 about (12, 12), released at (12, 15).
move cell 12 12
press left
wait 30
glide cell 12 15 30
wait 30
release left
wait 50
# r = 3 about (30, 28), released at (30, 31).
move cell 30 28
press left
wait 30
glide cell 30 31 30
wait 30
release left
wait 50
click right
wait 20
expect text 24 14                     
click right tool save
wait 20
expect text 24 14 vodad.ptnに記録しました（何か押してね）
click left 300 380
key esc
click left 100 100
click right
