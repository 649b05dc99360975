# The save file is a directory: the right button's save and the save at
# exit both say it cannot be opened, as for any save file that cannot be, the exit goes back to editing, and
# the directory and the loaded file are left as they were.
#! args: -lart -sfolder.ptn
#! copy: editor/two_colours.ptn art.ptn
#! before: mkdir folder.ptn
#! check: test -d folder.ptn && [ -z "$(ls -A folder.ptn)" ]
#! check: cmp art.ptn "$FIXTURES/editor/two_colours.ptn"
#! check: [ "$(ls)" = "$(printf 'art.ptn\nfolder.ptn\nstderr.txt\nstdout.txt')" ]
key enter
wait 1500
click left 105 25
click right 580 215
wait 20
expect text 24 14 セーブファイルがオープンできない！（何か押してね）
click left 300 380
wait 100
key esc
key enter
key enter
wait 50
expect text 24 14 セーブファイルがオープンできない！（何か押してね）
click left 300 380
wait 200
expect text 24 14                                   
key esc
key enter
key esc
