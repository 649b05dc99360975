# A save of a file that has a second name (a hard link): its backup is
# written first, and then the file itself, in place, so that both names see
# the new set. The file may be torn while it is written; a crash never
# loses both the old set and the new one, and the backup is absent or the
# old file whole.
#! copy: editor/two_colours.ptn vodad.ptn
#! before: ln vodad.ptn other.ptn
#! rule: file vodad.bak absent before:vodad.ptn
#! rule: file .state/zired/recovery/*.ptn absent after:vodad.ptn
#! rule: kept vodad.ptn,vodad.bak,.state/zired/recovery/*.ptn before:vodad.ptn after:vodad.ptn
key enter
wait 1500
click left 404 250
click left 35 25
click left 402 54
click left 45 35
click left 435 87
click left 55 45
click left 468 120
click left 65 55
text mark.txt
click right 580 215
wait 300
click left 300 380
wait 100
key esc
key enter
key esc
