# The line tool started with the left button draws line after line until
# the right button cancels. Each line walks from its start cell: a line to a
# diagonal neighbour misses its end cell, and a line and its reverse take
# different cells. The saved character holds exactly the walked cells.
#! args: -c1
#! copy: tools/shapes_line.ptn expected.ptn
#! check: cmp vodad.ptn expected.ptn
key enter
wait 1500
click left tool line
expect text 24 14 始点は？
# (0, 0) to (1, 1): cells (0, 0) and (0, 1).
move cell 0 0
press left
wait 30
expect text 24 14 終点は？
glide cell 1 1 40
wait 30
release left
wait 50
expect text 24 14 始点は？
# (0, 4) to (3, 5), then (3, 9) to (0, 8).
move cell 0 4
press left
wait 30
glide cell 3 5 40
wait 30
release left
wait 50
move cell 3 9
press left
wait 30
glide cell 0 8 40
wait 30
release left
wait 50
# (10, 0) to (12, 2): the exact diagonal.
move cell 10 0
press left
wait 30
glide cell 12 2 40
wait 30
release left
wait 50
# A press and release in one cell draws that cell.
click left cell 20 20
wait 50
expect text 24 14 始点は？
click right
wait 20
expect text 24 14                     
move 600 390
expect pointer 600 390
click right tool save
wait 20
expect text 24 14 vodad.ptnに記録しました（何か押してね）
click left 300 380
key esc
click left 100 100
click right
