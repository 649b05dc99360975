# The mask tool crosses the button of each colour it masks, white on colour 0
# and black on the others, and the swatch that shows the colour; masking
# again takes the cross away without a trace. A press on the last column of a
# button picks the next colour.
#! check: cmp before.pgm unmasked.pgm
key enter
wait 1500
indices before.pgm
click left tool mask
wait 300
expect text 24 14 どの色を？
# Colour 0, the right colour: white crosses on its button and its swatch.
click left color 0
wait 20
expect pixel 368 244 7
expect pixel 383 259 7
expect pixel 383 244 7
expect pixel 368 259 7
expect pixel 370 252 0
expect pixel 551 260 7
expect pixel 566 260 7
expect pixel 555 270 0
# Colour 5: black on its button.
click left color 5
wait 20
expect pixel 448 244 0
expect pixel 455 251 0
expect pixel 463 244 0
expect pixel 450 252 5
# Colour 7, the left colour: black on its button and its swatch.
click left color 7
wait 20
expect pixel 480 244 0
expect pixel 507 244 0
expect pixel 539 244 0
expect pixel 539 275 0
expect pixel 515 250 7
# Each again: the crosses go.
click left color 0
wait 20
click left color 5
wait 20
click left color 7
wait 20
expect pixel 368 244 0
expect pixel 448 244 5
expect pixel 507 244 7
expect pixel 551 260 0
# The right button ends the tool and frees the pointer.
click right
wait 20
expect text 24 14                                         
move 300 380
wait 20
expect pointer 300 380
indices unmasked.pgm
# The last column of colour 0's button picks colour 1.
click left tool mask
wait 20
click left 383 250
wait 20
expect pixel 384 244 0
expect pixel 399 259 0
expect pixel 368 244 0
# Colour 0 masked, then Tab in the main loop: the swatches swap and the
# left swatch now carries the white cross.
click left color 0
wait 20
click right
wait 20
move 300 380
key tab
wait 20
expect pixel 507 244 7
expect pixel 539 275 7
expect pixel 515 250 0
expect pixel 555 270 7
key esc
key enter
key esc
