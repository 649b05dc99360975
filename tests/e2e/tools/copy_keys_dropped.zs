# Keys typed while the region copy's target is chosen belong to the tool:
# an Esc there, then the right button's cancel, leaves no exit question
# behind, and neither does an Esc before the click that places the copy.
# (Found by the soak: the Esc asked for the exit once the tool had ended.)
#! check: test ! -e vodad.ptn
key enter
wait 1500
click right 417 217
wait 300
expect text 24 14 始点は？
move 57 265
wait 20
press left
glide 77 265 50
release left
wait 20
expect text 24 14 コピーする先は？
key esc
click right
wait 300
expect text 24 14                                   
click right 417 217
wait 300
move 57 265
wait 20
press left
glide 77 265 50
release left
wait 20
key esc
click left 100 100
wait 300
expect text 24 14                                   
# The main loop takes keys again: Esc asks, a right click refuses.
key esc
expect text 24 14 終了しますか？(YES-> 左 NO-> 右)
click right 200 380
wait 20
key esc
key enter
key esc
