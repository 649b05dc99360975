# A backup that cannot be made does not stop the save, and standard error
# says so, one line a save: a.bak is a folder, b.bak a FIFO. The screen
# says only that the file was saved; the folder and the FIFO stay.
#! windows: no (a FIFO)
#! args: -c1 -sa
#! copy: editor/two_colours.ptn a.ptn
#! copy: editor/two_colours.ptn b.ptn
#! before: mkdir a.bak && mkfifo b.bak
#! check: cmp a.ptn "$FIXTURES/selector/blank_one.ptn" && cmp b.ptn "$FIXTURES/selector/blank_one.ptn"
#! check: test -d a.bak && test -p b.bak
#! check: [ "$(cat stderr.txt)" = "$(printf '%s\n' 'zired: a.ptn のバックアップを a.bak に残せませんでした / no backup of a.ptn could be kept as a.bak (a folder has that name); the save goes on without one' 'zired: b.ptn のバックアップを b.bak に残せませんでした / no backup of b.ptn could be kept as b.bak (a FIFO, socket or device has that name); the save goes on without one')" ]
key enter
wait 1500
click right 580 215
wait 20
expect text 24 14 a.ptnに記録しました（何か押してね）
click left 300 380
wait 100
click left 580 215
type b
key enter
wait 1000
key enter
wait 50
expect text 24 14 b.ptnに記録しました（何か押してね）
click left 300 380
wait 1000
key esc
key enter
key esc
