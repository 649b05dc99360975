# The colour replace: every dot of colour 5 becomes 12. A replace of a masked
# colour changes nothing and keeps the snapshot of the replace before it, so
# undo still takes that one back; a second undo redoes it.
#! copy: tools2/base.ptn vodad.ptn
#! check: cmp vodad.ptn "$FIXTURES/tools2/replaced.ptn"
key enter
wait 1500
click left tool replace
wait 300
expect text 24 14 どの色を？
click left color 5
wait 20
expect text 24 14 どの色に置換しますか？
click left color 12
wait 20
expect text 24 14                                         
expect pixel 97 85 12
expect pixel 375 27 12
expect pixel 37 25 1
move 600 380
wait 20
expect pointer 600 380
# Colour 6 masked, then 6 to 3: refused.
click left tool mask
wait 300
click left color 6
wait 20
click right
wait 20
click left tool replace
wait 300
click left color 6
wait 20
click left color 3
wait 20
expect text 24 14                                         
expect pixel 237 55 6
move 600 380
wait 20
expect pointer 600 380
click left tool undo
wait 20
expect pixel 97 85 5
expect pixel 375 27 5
click left tool undo
wait 20
expect pixel 97 85 12
# A cancel at the second colour changes nothing.
click left tool replace
wait 300
click left color 12
wait 20
click right
wait 20
expect pixel 97 85 12
click right tool save
wait 20
click left 300 380
wait 20
key esc
key enter
key esc
