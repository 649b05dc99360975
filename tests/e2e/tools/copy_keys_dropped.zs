# Keys typed while the region copy's target is chosen belong to the tool:
# an Esc there, then the right button's cancel, leaves no exit question
# behind, and neither does an Esc before the click that places the copy.
# (Found by the soak: the Esc asked for the exit once the tool had ended.)
#! check: test ! -e vodad.ptn
key enter
wait 1500
click right tool copy
wait 300
expect text 24 14 始点は？
move cell 2 24
wait 20
press left
glide cell 4 24 50
release left
wait 20
expect text 24 14 コピーする先は？
key esc
click right
wait 300
expect text 24 14                                   
click right tool copy
wait 300
move cell 2 24
wait 20
press left
glide cell 4 24 50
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
