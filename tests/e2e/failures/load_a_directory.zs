# A directory given as the pattern file reads nothing: start-up says the
# file is not there and keeps the built-in set, and the load tool's right
# button and the dialog both say the file cannot be opened. Nothing is
# written, and the directory is left as it was.
#! args: -lfolder
#! before: mkdir folder.ptn
#! check: grep -q 'パターンファイル folder.ptn がありません' stdout.txt
#! check: test -d folder.ptn && [ -z "$(ls -A folder.ptn)" ]
#! check: [ "$(ls)" = "$(printf 'folder.ptn\nstderr.txt\nstdout.txt')" ]
key enter
wait 1500
click right 550 215
wait 20
expect text 24 14 パターンファイルがオープンできない！（何か押してね）
click left 300 380
wait 1000
click left 550 215
type folder
key enter
wait 1000
expect text 24 14 パターンファイルがオープンできない！（何か押してね）
click left 300 380
wait 1000
expect text 24 14                                   
key esc
key enter
key esc
