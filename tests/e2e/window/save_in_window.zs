#! window: compare
#! copy: editor/two_colours.ptn art.ptn
#! args: -lart
#! check: cmp art.bak "$FIXTURES/editor/two_colours.ptn" && ! cmp -s art.ptn art.bak
#! check: cmp art.ptn 窓の絵.ptn && test ! -e 窓の絵.bak
# A session in the window that saves: dots in two colours, a palette level,
# the save over the loaded file (which keeps it as the backup), and a save
# through the dialog under a Japanese name. Played in the window, it writes
# the same files, byte for byte, as played headless (and on Windows as the
# Linux build does).
key enter
wait 1500
click left 135 125
click left 404 250
click left 145 125
move 450 300
press left
glide 600 300 80
release left
wait 20
click right 580 215
wait 20
expect text 24 14 art.ptnに記録しました（何か押してね）
click left 300 380
wait 50
click left 580 215
type 窓の絵
key enter
wait 1000
expect text 24 14 窓の絵.ptnに記録しました（何か押してね）
click left 300 380
wait 50
key esc
key enter
click right 100 100
