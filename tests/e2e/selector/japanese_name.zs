# A file name typed in Japanese: saved through the dialog as a new file
# (no backup), then, after a change, loaded back through it.
#! check: test -e ブロック.ptn && test ! -e ブロック.bak
key enter
wait 1500
click left 35 25
click left 580 215
type ブロック
expect text 12 26 ブロック
key enter
wait 100
expect text 12 26 ブロック.ptn
wait 900
expect text 24 14 ブロック.ptnに記録しました（何か押してね）
click left 300 380
wait 50
click left 45 25
expect pixel 47 25 7
click left 550 215
type ブロック
key enter
wait 1000
expect text 24 14 ブロック.ptnから読み込みました（何か押してね）
click left 300 380
wait 700
expect pixel 37 25 7
expect pixel 47 25 0
expect pixel 370 21 0
key esc
key enter
click right 100 100
