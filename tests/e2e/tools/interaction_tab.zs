# Tab held while a tool waits swaps the two colours about every five
# retraces, and the indicators follow each swap. The fill started with the
# right button then fills with whichever colour is the right one at the
# click.
#! check: test ! -e vodad.ptn
key enter
wait 1500
# Red on the left, black on the right.
click left 407 251
click right tool fill
expect text 24 14 どこをぬりますか？
hold tab
wait 30
expect pixel 520 260 0
expect pixel 560 270 2
wait 90
expect pixel 520 260 2
expect pixel 560 270 0
let tab
wait 200
expect pixel 520 260 2
hold tab
wait 30
let tab
wait 200
expect pixel 520 260 0
expect pixel 560 270 2
click left cell 5 5
wait 600
expect pixel 37 25 2
expect pixel 347 335 2
expect pixel 400 52 2
key esc
click left 100 100
click right
