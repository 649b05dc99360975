# A break while there is unsaved work (the dots and the palette level of
# the short session in editor/save_and_leave.zs) keeps it beside the save
# file before the program ends: exactly what a save would have written, in
# a new file that takes no name already there (vodad.sav is, so it goes to
# vodad.sa1), without a backup, and named in one line on standard error.
# The break still ends the program with status 1 and the console restored.
#! before: printf old > vodad.sav
#! status: 1
#! check: cmp vodad.sa1 "$FIXTURES/editor/two_colours.ptn"
#! check: [ "$(cat vodad.sav)" = old ]
#! check: [ "$(cat stderr.txt)" = "zired: 保存していない作業を vodad.sa1 に残しました / the unsaved work is kept in vodad.sa1" ]
#! check: [ "$(ls)" = "$(printf 'stderr.txt\nstdout.txt\nvodad.sa1\nvodad.sav')" ]
key enter
wait 1500
click left 35 25
click left 45 25
click left 404 250
click left 85 75
click left 470 30
click left cell 31 31
move 450 315
press left
glide 639 315 100
release left
wait 20
expect palette 2 15 15 0
break
wait 500
expect palette 2 15 0 0
expect text 25 4  F1
