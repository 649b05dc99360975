# A name too long for the field with its extension shows its first 29
# columns, and the file takes the whole completed name. Keys past the 29th
# byte of the field are dropped.
#! check: test -e abcdefghijklmnopqrstuvwxyz0.ptn
#! check: test -e abcdefghijklmnopqrstuvwxyz012.ptn
key enter
wait 1500
click left 580 215
type abcdefghijklmnopqrstuvwxyz0
key enter
wait 100
expect text 12 26 abcdefghijklmnopqrstuvwxyz0.p
expect text 12 55  
wait 900
expect text 24 14 abcdefghijklmnopqrstuvwxyz0.ptnに記録しました（何か押してね）
click left 300 380
wait 50
click left 580 215
type abcdefghijklmnopqrstuvwxyz01234
expect text 12 26 abcdefghijklmnopqrstuvwxyz012
key enter
wait 1000
expect text 24 14 abcdefghijklmnopqrstuvwxyz012.ptnに記録しました（何か押してね）
click left 300 380
wait 50
key esc
key enter
click right 100 100
