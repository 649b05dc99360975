#! program: driver
#! window: compare
# The same script played headless and in a real window gives the same screen:
# painting by moves, a glide and clicks, keys in between, then the dumps.
wait 200
move 100 100
press left
glide 160 130 60
wait 20
release left
click left 300 250
key a
type ｱ漢
hold tab
wait 40
let tab
move 639 399
wait 100
shot screen.png pointer
indices screen.pgm
text screen.txt
expect pixel 100 100 15
expect pixel 160 130 15
expect pixel 300 250 15
expect pointer 639 399
key esc
