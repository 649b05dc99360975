# Loading a name that does not exist says so until a click, then asks for a
# name again; the next name is loaded and the editor shows the set. The
# save tool still writes the file of the command line.
#! copy: editor/two_colours.ptn set.ptn
#! check: cmp vodad.ptn set.ptn
key enter
wait 1500
click left 550 215
type nothere
key enter
wait 1000
expect text 24 14 そのファイルはありません（何か押してね）
expect text 12 26 nothere.ptn
expect text 11 26 Load File
click left 300 380
wait 50
expect text 24 14                                                             
expect text 12 26                              
type set
key enter
wait 1000
expect text 24 14 set.ptnから読み込みました（何か押してね）
click left 300 380
# The canvas and 27 thumbnails are repainted.
wait 700
expect text 11 26          
expect palette 2 15 15 0
expect pixel 37 25 7
expect pixel 369 21 7
expect pixel 374 26 2
expect pixel 499 52 2
click right 580 215
wait 20
expect text 24 14 vodad.ptnに記録しました（何か押してね）
click left 300 380
key esc
key enter
click right 100 100
