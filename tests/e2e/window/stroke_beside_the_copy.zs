#! window: compare
# The recovery copy is the host's work beside the machine's: the idle
# window wakes for it a second after the change, writes it, and sleeps on
# to the step it was taking, so that the window does what the same script
# does headless, poll for poll. A stroke dragged into the canvas after a
# refused exit question paints the same cells, and the saves are the same.
key enter
wait 1500
click left 135 125
wait 2500
indices painted.pgm
key esc
wait 700
press right
wait 400
release right
press left
glide 59 186 287
wait 100
indices stroke.pgm
expect pixel 57 185 7
release left
wait 100
key esc
key enter
key enter
wait 300
click left 300 380
