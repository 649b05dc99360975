# Saving over an existing file asks first: a right click or Esc clears the
# field and asks for a name again, and Enter keeps the old file as the
# backup and writes the new one: here the blank set of the start, one
# character of it.
#! args: -c1
#! copy: editor/two_colours.ptn art.ptn
#! check: cmp art.bak "$FIXTURES/editor/two_colours.ptn"
#! check: cmp art.ptn "$FIXTURES/selector/blank_one.ptn"
#! check: test ! -e vodad.ptn
key enter
wait 1500
click left 580 215
type art
key enter
wait 1000
expect text 24 14 上書きしますか？(YES -> 左 NO -> 右)
click right 300 380
wait 50
expect text 24 14                                                             
expect text 12 26                              
expect text 11 26 Save File
type art.ptn
key enter
wait 1000
expect text 24 14 上書きしますか？(YES -> 左 NO -> 右)
key esc
wait 50
expect text 24 14                                                             
type art
key enter
wait 1000
key enter
wait 50
expect text 24 14 art.ptnに記録しました（何か押してね）
click left 300 380
wait 50
expect text 11 26          
key esc
key enter
click right 100 100
