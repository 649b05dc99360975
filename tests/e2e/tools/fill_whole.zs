# A character of one colour filled from one dot: all 1,024 dots take the
# left colour, and a Tab typed while the button is down is dropped.
#! args: -c1
#! copy: tools/fill_whole.ptn expected.ptn
#! check: cmp vodad.ptn expected.ptn
key enter
wait 1500
click left tool fill
expect text 24 14 どこをぬりますか？
move cell 5 5
press left
key tab
release left
wait 600
expect text 24 14                     
expect pixel 520 260 7
expect pixel 560 270 0
expect pixel 33 21 7
expect pixel 351 339 7
expect pixel 400 52 7
move 600 390
expect pointer 600 390
click right tool save
wait 20
expect text 24 14 vodad.ptnに記録しました（何か押してね）
click left 300 380
key esc
click left 100 100
click right
