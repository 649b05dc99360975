# An empty pattern file holds no section: it reads without a complaint and
# changes nothing, so the loaded set stays as it was, and the empty file is
# only replaced when the user saves; its backup is then the empty file.
#! args: -lart
#! copy: editor/two_colours.ptn art.ptn
#! before: : > empty.ptn
#! check: test -e empty.bak && test ! -s empty.bak
#! check: cmp empty.ptn "$FIXTURES/editor/two_colours.ptn"
#! check: cmp art.ptn "$FIXTURES/editor/two_colours.ptn" && test ! -e art.bak
key enter
wait 1500
click left 550 215
type empty
key enter
wait 1000
expect text 24 14 empty.ptnから読み込みました（何か押してね）
click left 300 380
wait 1000
expect pixel 369 21 7
expect palette 2 15 15 0
click left 580 215
type empty
key enter
wait 1000
expect text 24 14 上書きしますか？(YES -> 左 NO -> 右)
key enter
wait 50
expect text 24 14 empty.ptnに記録しました（何か押してね）
click left 300 380
wait 100
key esc
key enter
key esc
