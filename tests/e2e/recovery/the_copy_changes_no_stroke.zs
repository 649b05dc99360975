# The recovery copy is kept beside the machine's work and never changes what
# the input does: a stroke dragged into the canvas after a refused exit
# question paints every cell it crosses, with the copy kept (the default)
# as without it. (The copy's second used to cut the idle machine's step
# short, which moved the polls that read the button, and the stroke lost
# its first cells.)
#! windows: no (the recovery folder is that of the Wine prefix: tests/windows/killed_session.sh)
key enter
wait 1500
key esc
wait 700
press right
wait 400
release right
press left
glide 59 186 287
wait 100
expect pixel 37 105 7
expect pixel 37 125 7
expect pixel 47 145 7
expect pixel 57 165 7
expect pixel 57 185 7
release left
wait 100
key esc
key enter
key esc
