# The region copy, started with the right button: a row of three dots copied
# one cell to the right of itself takes the colours the source had before the
# copy, with no smearing; a block copied onto the bottom-right corner keeps
# only what lies inside the grid, its outline shows only those parts, and a
# target dot of a masked colour keeps its colour. Both buttons at once while
# the target is chosen cancel.
#! copy: tools2/base.ptn vodad.ptn
#! check: cmp vodad.ptn "$FIXTURES/tools2/copy_overlap_edge.ptn"
key enter
wait 1500
# Colour 4, the bottom-right corner dot, masked.
click left tool mask
wait 300
click left color 4
wait 20
click right
wait 20
# Source (2, 24)-(4, 24), target (3, 24).
click right tool copy
wait 300
expect text 24 14 始点は？
move cell 2 24
wait 20
press left
wait 20
expect text 24 14 終点は？
glide cell 4 24 50
release left
wait 20
expect text 24 14 コピーする先は？
move cell 3 24
wait 20
click left
wait 20
expect pixel 57 265 1
expect pixel 67 265 1
expect pixel 77 265 2
expect pixel 87 265 3
expect pixel 372 45 1
expect pixel 374 45 3
expect text 24 14                                         
# Source (24, 24)-(27, 26), target (30, 30): the top and left sides of the
# outline show, the right and bottom ones lie outside the grid.
click right tool copy
wait 300
move cell 24 24
wait 20
press left
glide cell 27 26 50
release left
wait 20
move cell 30 30
wait 20
expect pixel 337 325 7
expect pixel 347 325 7
expect pixel 337 335 7
expect pixel 347 335 4
click left
wait 20
expect pixel 337 325 8
expect pixel 347 325 8
expect pixel 337 335 8
expect pixel 347 335 4
expect pixel 400 52 4
# Both buttons at once while the target is chosen: nothing is copied, the
# outline goes and the pointer is free.
click right tool copy
wait 300
move cell 0 0
wait 20
press left
glide cell 2 2 50
release left
wait 20
move cell 15 15
wait 20
expect pixel 187 175 7
press left
press right
wait 20
release left
release right
wait 20
expect pixel 187 175 0
expect pixel 177 165 0
expect text 24 14                                         
move 600 380
wait 20
expect pointer 600 380
click right tool save
wait 20
expect text 24 14 vodad.ptnに記録しました（何か押してね）
click left 300 380
wait 20
key esc
key enter
key esc
