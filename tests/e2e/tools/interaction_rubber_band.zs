# The rubber band: drawn at once for the start cell, redrawn as the pointer
# enters another cell, a 5 x 5 square of the left colour in each cell, a
# black 7 x 7 outline over a dot that has the colour already and a white one
# when that colour is black; erased on release, when the shape is painted.
# A right press during the drag changes nothing.
#! check: test ! -e vodad.ptn
key enter
wait 1500
# A white dot at (2, 0), then a line from (0, 0).
click left cell 2 0
click right tool line
move cell 0 0
press left
wait 30
expect pixel 37 25 7
expect pixel 35 23 7
expect pixel 34 22 0
expect pixel 33 21 0
glide cell 4 0 40
wait 30
expect pixel 47 25 7
expect pixel 77 25 7
expect pixel 54 22 0
expect pixel 60 28 0
expect pixel 57 25 7
expect pixel 53 21 7
expect text 23 5 x:  4 y:  0
# Down to (0, 4): the cells of the first line are repainted from the store.
glide cell 0 4 60
wait 30
shot rubber_band.png
expect pixel 77 25 0
expect pixel 47 25 0
expect pixel 54 22 7
expect pixel 37 45 7
expect pixel 37 65 7
expect pixel 33 61 0
press right
wait 30
release right
wait 30
expect text 24 14 終点は？
release left
wait 50
expect text 24 14                     
expect pixel 33 61 7
expect pixel 41 69 7
expect pixel 37 45 7
expect pixel 54 22 7
expect pixel 77 25 0
expect pixel 369 25 7
# Black as the left colour: over a black dot the marker is a white outline.
click left 375 251
click right tool frame
move cell 10 10
press left
wait 30
expect pixel 134 122 7
expect pixel 140 128 7
expect pixel 137 125 0
release left
wait 50
expect pixel 134 122 0
key esc
click left 100 100
click right
