# The window's close button asks as ESC does: a refusal goes back to
# editing, a confirmation leads to the save question.
#! check: test ! -e vodad.ptn
key enter
wait 1500
close
wait 20
expect text 24 14 終了しますか？(YES-> 左 NO-> 右)
expect pixel 599 201 7
key esc
wait 20
expect pixel 599 201 0
click left 35 25
expect pixel 37 25 7
close
wait 20
click left 300 380
expect text 24 14 セーブしますか？(YES-> 左 NO-> 右)
click right
