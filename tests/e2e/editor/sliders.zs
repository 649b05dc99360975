# The R, G and B sliders of the left colour (7, white): the ends of a bar,
# the pointer held over the bars while the button is down, and a change of
# row that needs a sideways move.
key enter
wait 1500
expect palette 7 15 15 15
# R to the far left: 0, and no box of the R bar is lit.
move 450 300
press left
wait 10
glide 300 300 100
wait 10
expect pointer 384 300
release left
wait 20
expect palette 7 0 15 15
expect pixel 395 296 0
expect pixel 395 312 4
# R to the far right: 15; the last box stays dark.
move slider r 0
press left
glide 639 300 100
release left
wait 20
expect palette 7 15 15 15
expect pixel 515 296 0
expect pixel 507 296 2
# The pointer is free again.
move 620 390
wait 10
expect pointer 620 390
# Down on G sets G at once; up to R without moving sideways changes nothing.
move 450 315
press left
wait 10
move 450 300
wait 10
expect palette 7 15 8 15
move 470 300
wait 10
release left
wait 20
expect palette 7 10 8 15
# B of another colour: choose colour 1 first, then drag on the B row.
click left 390 250
move 384 330
press left
wait 10
move 100 399
wait 10
expect pointer 384 339
release left
wait 20
expect palette 1 0 0 0
expect palette 7 10 8 15
key esc
click left 100 100
click right
