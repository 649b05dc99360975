# Tab swaps the colours; ESC and the exit button ask before leaving, and a
# right click or ESC goes back to editing with the exit button dark. Keys
# typed while the program is busy are dropped but for the first.
#! check: test ! -e vodad.ptn
key enter
wait 1500
key tab
expect pixel 520 260 0
expect pixel 560 270 7
key esc
expect text 24 14 終了しますか？(YES-> 左 NO-> 右)
expect pixel 599 201 7
click right 200 380
wait 20
expect pixel 599 201 0
expect text 24 14                                   
key esc
expect pixel 599 201 7
key esc
wait 20
expect pixel 599 201 0
# Two tabs typed during a slider drag swap the colours once.
move 450 300
press left
wait 10
key tab
key tab
release left
wait 20
expect pixel 520 260 7
expect pixel 560 270 0
# The exit button with the left button, Enter, then ESC at the save question.
click left 610 210
expect text 24 14 終了しますか？(YES-> 左 NO-> 右)
key enter
expect text 24 14 セーブしますか？(YES-> 左 NO-> 右)
key esc
