#! windows: only
# Windows takes CON, NUL, AUX, PRN, COM1-COM9 and LPT1-LPT9 for devices in
# any folder and with any extension. They are never opened as pattern files:
# loading one at the start (-lCON would wait on the console for ever) gives
# the editor's own set, and a save to one (through the dialog, to nul)
# says that the file cannot be opened, instead of reporting a save that
# went nowhere; the last good save and its backup stay as they were.
#! args: -lCON -sart
#! copy: editor/two_colours.ptn art.ptn
#! check: cmp art.bak "$FIXTURES/editor/two_colours.ptn"
#! check: [ "$(cmp -l art.ptn "$FIXTURES/editor/two_colours.ptn" | wc -l)" != 0 ]
#! check: [ "$(ls)" = "$(printf 'art.bak\nart.ptn\nstderr.txt\nstdout.txt')" ]
wait 100
expect text 1 1 パターンファイル CON.ptn がありません
expect text 3 1 パターン             : なし
key enter
wait 1500
# The editor's own colours, not a file's: colour 1 at the top left.
click left 105 25
expect pixel 105 25 7
click right 580 215
wait 20
expect text 24 14 art.ptnに記録しました（何か押してね）
click left 300 380
wait 100
click left 115 25
click left 580 215
type nul
key enter
wait 1000
expect text 24 14 上書きしますか？(YES -> 左 NO -> 右)
key enter
wait 50
expect text 24 14 セーブファイルがオープンできない！（何か押してね）
click left 300 380
wait 100
click left 580 215
type sub\com1.txt
key enter
wait 1000
expect text 24 14 上書きしますか？(YES -> 左 NO -> 右)
key enter
wait 50
expect text 24 14 セーブファイルがオープンできない！（何か押してね）
click left 300 380
wait 100
key esc
key enter
key esc
