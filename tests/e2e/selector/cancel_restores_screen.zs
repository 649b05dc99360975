# Esc in the save dialog and Enter on the empty field of the load dialog
# close them at once: the graphics under the dialog and the text screen come
# back exactly as they were, and no file is read or written.
#! check: cmp before.pgm after_save.pgm
#! check: cmp before.pgm after_load.pgm
#! check: cmp <(head -23 before.txt) <(head -23 after_save.txt)
#! check: cmp <(head -23 before.txt) <(head -23 after_load.txt)
#! check: test ! -e vodad.ptn && test ! -e vodad.bak
key enter
wait 1500
# A dot under the dialog, so that the restored area is not all background.
click left 255 185
move 580 215
wait 50
indices before.pgm
text before.txt
click left 580 215
wait 50
expect text 11 26 Save File
expect pixel 300 165 15
key esc
expect pixel 300 165 0
expect pixel 257 187 7
indices after_save.pgm
text after_save.txt
click left 550 215
wait 50
expect text 11 26 Load File
key enter
wait 20
indices after_load.pgm
text after_load.txt
key esc
key enter
click right 100 100
