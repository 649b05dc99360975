# No question takes a key typed before it was shown. An Enter typed with the
# press on the exit tool leaves the exit question waiting, and a right click
# then goes back to editing (instead of the save question taking that click
# as a no); an Esc typed while the press that confirms the exit is held
# leaves the save question waiting, and Enter saves. The overwrite question
# lets an Enter typed with the one that took the name go by too.
#! copy: startup/vodad.ptn
#! check: test -e vodad.bak
key enter
wait 1500
click left 580 215
type vodad
keys enter enter
wait 1000
expect text 24 14 上書きしますか？(YES -> 左 NO -> 右)
key esc
wait 50
key enter
wait 300
click left 100 100
move 610 210
wait 20
press left
wait 10
key enter
release left
wait 100
expect text 24 14 終了しますか？(YES-> 左 NO-> 右)
click right 200 380
wait 100
expect text 24 14                                   
expect pixel 599 201 0
# The exit button again; this time the left click confirms, with an Esc
# typed while it is held.
click left 610 210
wait 100
expect text 24 14 終了しますか？(YES-> 左 NO-> 右)
move 200 380
wait 20
press left
wait 20
key esc
release left
wait 100
expect text 24 14 セーブしますか？(YES-> 左 NO-> 右)
key enter
wait 300
expect text 24 14 vodad.ptnに記録しました（何か押してね）
key enter
wait 300
