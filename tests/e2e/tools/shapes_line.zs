# The line tool started with the left button draws line after line until
# the right button cancels. Each line walks from its start cell: a line to a
# diagonal neighbour misses its end cell, and a line and its reverse take
# different cells. The saved character holds exactly the walked cells.
#! args: -c1
#! copy: tools/shapes_line.ptn expected.ptn
#! check: cmp vodad.ptn expected.ptn
key enter
wait 1500
click left 384 184
expect text 24 14 始点は？
# (0, 0) to (1, 1): cells (0, 0) and (0, 1).
move 37 25
press left
wait 30
expect text 24 14 終点は？
glide 47 35 40
wait 30
release left
wait 50
expect text 24 14 始点は？
# (0, 4) to (3, 5), then (3, 9) to (0, 8).
move 37 65
press left
wait 30
glide 67 75 40
wait 30
release left
wait 50
move 67 115
press left
wait 30
glide 37 105 40
wait 30
release left
wait 50
# (10, 0) to (12, 2): the exact diagonal.
move 137 25
press left
wait 30
glide 157 45 40
wait 30
release left
wait 50
# A press and release in one cell draws that cell.
click left 237 225
wait 50
expect text 24 14 始点は？
click right
wait 20
expect text 24 14                     
move 600 390
expect pointer 600 390
click right 582 217
wait 20
expect text 24 14 vodad.ptnに記録しました（何か押してね）
click left 300 380
key esc
click left 100 100
click right
