# The frame tool started with the right button draws one frame and gives
# the pointer back. A frame dragged up and to the left covers the corners'
# outline all the same, and a frame one cell high is a straight run.
#! args: -c1
#! copy: tools/shapes_frame.ptn expected.ptn
#! check: cmp vodad.ptn expected.ptn
key enter
wait 1500
click right tool frame
expect text 24 14 始点は？
# (9, 9) up and left to (5, 6).
move cell 9 9
press left
wait 30
glide cell 5 6 60
wait 30
release left
wait 50
expect text 24 14                     
move 600 390
expect pointer 600 390
# (12, 2) to (16, 2).
click right tool frame
move cell 12 2
press left
wait 30
glide cell 16 2 60
wait 30
release left
wait 50
click right tool save
wait 20
expect text 24 14 vodad.ptnに記録しました（何か押してね）
click left 300 380
key esc
click left 100 100
click right
