# Backspace takes one byte, so "ブロ" and one Backspace leave the first
# half of ロ at the end of the name, which no host file name can hold.
# The save says it cannot open the file, and a line on standard error says
# why; so does the save at exit, and the editor then stays open until it
# is left without a save.
#! check: [ "$(ls)" = "$(printf 'stderr.txt\nstdout.txt')" ]
#! check: [ "$(grep -c '^zired: 「ブ?.ptn」はファイル名にできません / "ブ?.ptn" cannot be a file name: ' stderr.txt)" = 2 ] && [ "$(wc -l < stderr.txt)" = 2 ]
key enter
wait 1500
click left 105 25
click left 580 215
type ブロ
key bs
key enter
wait 1000
expect text 24 14 セーブファイルがオープンできない！（何か押してね）
click left 300 380
wait 1000
key esc
key enter
key enter
wait 50
expect text 24 14 セーブファイルがオープンできない！（何か押してね）
click left 300 380
wait 200
key esc
key enter
key esc
