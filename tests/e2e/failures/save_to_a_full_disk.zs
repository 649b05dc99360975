# A save that cannot be written whole (a full disk: full.ptn stands for
# /dev/full; the name -s/dev/full itself would become /dev/full.ptn) tells
# the user and leaves the last good save and its backup as they were; the
# save at exit fails too and goes back to editing, and leaving without a
# save ends the program.
#! windows: no (no /dev/full there: tests/e2e/windows/device_names.zs is its case)
#! args: -lart
#! copy: editor/two_colours.ptn art.ptn
#! before: ln -s /dev/full full.ptn
#! check: cmp art.bak "$FIXTURES/editor/two_colours.ptn"
#! check: [ "$(cmp -l art.ptn "$FIXTURES/editor/two_colours.ptn" | wc -l)" = 1 ]
#! check: test -L full.ptn && test ! -e full.bak
#! check: [ "$(ls)" = "$(printf 'art.bak\nart.ptn\nfull.ptn\nstderr.txt\nstdout.txt')" ]
key enter
wait 1500
# One dot, saved to art.ptn with the save tool's right button.
click left 105 25
click right 580 215
wait 20
expect text 24 14 art.ptnに記録しました（何か押してね）
click left 300 380
wait 100
# A second dot, saved through the dialog to full.ptn, which exists.
click left 115 25
click left 580 215
type full
key enter
wait 1000
expect text 24 14 上書きしますか？(YES -> 左 NO -> 右)
key enter
wait 50
expect text 24 14 セーブファイルに書き込めない！（何か押してね）
click left 300 380
wait 100
key esc
key enter
key enter
wait 50
expect text 24 14 セーブファイルに書き込めない！（何か押してね）
click left 300 380
wait 200
expect text 24 14                                   
expect pixel 119 29 7
key esc
key enter
key esc
