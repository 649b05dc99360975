# Each of the tools 0 to 4 glides the pointer into the canvas and confines
# it there; the right button at its first prompt ends it with nothing drawn,
# the status line cleared, the pointer free and the keys typed meanwhile
# dropped (an ESC reaching the main loop would ask for the exit).
#! check: test ! -e vodad.ptn
key enter
wait 1500
# The line tool, started with the left button: lit while it runs.
click left tool line
expect text 24 14 始点は？
expect pixel 369 169 7
# The glide stops short of (33, 21) by the odd dot of each distance.
expect pointer 34 22
move 600 390
expect pointer 351 339
key esc
click right
wait 20
expect text 24 14                                        
expect pixel 369 169 0
move 600 390
expect pointer 600 390
# The circle tool, started with the right button.
click right tool circle
expect text 24 14 中心は？
key esc
click right
wait 20
expect text 24 14                                        
# The frame and box tools.
click left tool frame
expect text 24 14 始点は？
click right
wait 20
click right tool box
expect text 24 14 始点は？
click right
wait 20
# The fill tool.
click left tool fill
expect text 24 14 どこをぬりますか？
expect pointer 34 22
key esc
click right
wait 20
expect text 24 14                                        
move 600 390
expect pointer 600 390
expect pixel 37 25 0
expect pixel 347 335 0
expect pixel 369 21 0
key esc
expect text 24 14 終了しますか？(YES-> 左 NO-> 右)
click left 100 100
click right
