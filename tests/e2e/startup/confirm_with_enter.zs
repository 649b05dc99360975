# No options: the default pattern file with its palette, saved back to it,
# 27 characters; Enter at the confirmation starts the editor.
#! copy: startup/vodad.ptn
#! check: grep -qx 'パターン             : vodad.ptn' stdout.txt
#! check: grep -qx '\[確認\]' stdout.txt
#! check: test ! -s stderr.txt
wait 100
expect text 2 1 パターン             : vodad.ptn
expect text 3 1 パレット情報         : vodad.ptn
expect text 4 1 セーブファイル       : vodad.ptn
expect text 5 1 セーブキャラクター数 : 27
expect text 6 1 以上の条件で起動します
expect text 7 1 [確認]
# The function-key row and the cursor are hidden; the palette is the standard one.
expect text 25 1                                                                                
expect palette 1 0 0 15
expect palette 8 7 7 7
key enter
# The editor comes up; leave it without saving.
wait 1500
key esc
key enter
key esc
