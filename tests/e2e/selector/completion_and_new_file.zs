# A name without an extension is shown completed with ".ptn" for 20
# retraces, then written without a question. The save tool's right button
# now writes there, and the load tool still reads the file of the command
# line.
#! copy: editor/two_colours.ptn vodad.ptn
#! check: cmp vodad.ptn "$FIXTURES/editor/two_colours.ptn"
#! check: cmp blocks.ptn vodad.ptn && cmp blocks.bak vodad.ptn
key enter
wait 1500
click left 580 215
type blocks
key enter
wait 100
expect text 12 26 blocks.ptn
expect text 24 14                                                             
wait 900
expect text 24 14 blocks.ptnに記録しました（何か押してね）
click left 300 380
wait 100
expect text 12 26                              
click right 580 215
wait 20
expect text 24 14 blocks.ptnに記録しました（何か押してね）
click left 300 380
wait 20
click right 550 215
wait 20
expect text 24 14 vodad.ptnから読み込みました（何か押してね）
click left 300 380
wait 700
key esc
key enter
click right 100 100
