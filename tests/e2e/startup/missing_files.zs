# Neither the pattern file nor the palette file is there: each is named on
# the console, and the summary shows that nothing was read.
#! args: -pgone
wait 100
expect text 1 1 パターンファイル vodad.ptn がありません
expect text 2 1 パレット情報ファイル gone.ptn がありません
expect text 4 1 パターン             : なし
expect text 5 1 パレット情報         : なし
expect text 6 1 セーブファイル       : vodad.ptn
key 5
# The editor comes up; leave it without saving.
wait 1500
key esc
key enter
key esc
