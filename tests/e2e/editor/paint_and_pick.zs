# Free-hand dots in two colours, a held stroke, picking a colour from the
# canvas, the right colour from the panel, and a change of character.
key enter
wait 1500
click left 35 25
click left 45 25
expect pixel 37 25 7
expect pixel 47 25 7
expect pixel 369 21 7
expect pixel 370 21 7
# Red from the panel, then a dot in red.
click left 404 250
expect pixel 520 260 2
click left 85 75
expect pixel 87 75 2
expect pixel 374 26 2
# A held button paints every dot the pointer crosses at an ordinary speed.
press left
move cell 0 18
glide 345 205 300
release left
wait 20
expect pixel 37 205 2
expect pixel 137 205 2
expect pixel 237 205 2
expect pixel 337 205 2
expect pixel 369 39 2
expect pixel 400 39 2
# The right button picks the dot's colour into the left colour only.
click right cell 0 0
expect pixel 520 260 7
expect pixel 560 270 0
click right 390 265
expect pixel 560 270 9
expect pixel 520 260 7
# The right button does nothing on the selector and the sliders.
click right 420 30
click right 450 300
wait 20
expect pixel 368 20 7
expect pixel 434 40 0
expect palette 7 15 15 15
# Character 1: the frame moves and the canvas shows its empty image.
click left 410 30
expect pixel 368 40 0
expect pixel 401 40 7
expect pixel 434 40 7
expect pixel 367 40 7
expect pixel 87 75 0
expect pixel 37 25 0
expect pixel 374 26 2
key esc
click left 100 100
click right
