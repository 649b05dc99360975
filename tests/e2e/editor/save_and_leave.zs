# A short session: dots in two colours on two characters, a palette level,
# a save with a right click on the save tool, then ESC with Enter at both
# questions. The file holds exactly those dots and that palette, and the
# second save kept the first as the backup.
#! check: cmp vodad.ptn "$FIXTURES/editor/two_colours.ptn"
#! check: cmp vodad.bak "$FIXTURES/editor/two_colours.ptn"
key enter
wait 1500
click left 35 25
click left 45 25
click left 404 250
click left 85 75
click left 470 30
click left cell 31 31
# G of colour 2 to the far right.
move 450 315
press left
glide 639 315 100
release left
wait 20
expect palette 2 15 15 0
click right 580 215
wait 20
expect text 24 14 vodad.ptnに記録しました（何か押してね）
click left 300 380
wait 20
expect text 24 14                                             
key esc
key enter
key enter
wait 20
expect text 24 14 vodad.ptnに記録しました（何か押してね）
click left 300 380
