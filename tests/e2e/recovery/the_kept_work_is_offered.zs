# The start offers the break copies beside the save file that are newer
# than it, newest first (vodad.sav, older than the save file, is not
# offered), and an answer goes on with the one chosen: the second,
# vodad.sa1, is read with its palette, and a save writes it to the save
# file. The copies stay as they were.
#! copy: startup/vodad.ptn
#! copy: startup/col.ptn vodad.sav
#! copy: editor/two_colours.ptn vodad.sa1
#! copy: startup/foo.ptn vodad.sa2
#! before: touch -d '3 hours ago' vodad.sav && touch -d '2 hours ago' vodad.ptn && touch -d '1 hour ago' vodad.sa1
#! check: cmp vodad.ptn "$FIXTURES/editor/two_colours.ptn" && cmp vodad.sa1 "$FIXTURES/editor/two_colours.ptn"
#! check: cmp vodad.sav "$FIXTURES/startup/col.ptn" && cmp vodad.sa2 "$FIXTURES/startup/foo.ptn"
answer 2
wait 100
expect text 2 1 パターン             : vodad.sa1
expect text 3 1 パレット情報         : vodad.sa1
expect text 4 1 セーブファイル       : vodad.ptn
key enter
wait 1500
# A right click on the save tool saves to the save file.
click right 582 217
wait 100
expect text 24 14 vodad.ptnに記録しました（何か押してね）
key enter
key esc
key enter
key esc
