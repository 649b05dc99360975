# A save over a pattern file: the old file becomes its backup, and the new
# one takes its name. A crash leaves the pattern file old or new and whole,
# the backup absent or the old file whole, and never loses the new set that
# the recovery copy held until the save.
#! copy: editor/two_colours.ptn vodad.ptn
#! rule: file vodad.ptn before:vodad.ptn after:vodad.ptn
#! rule: file vodad.bak absent before:vodad.ptn
#! rule: file .state/zired/recovery/*.ptn absent before:.state/zired/recovery/*.ptn
#! rule: kept vodad.ptn,.state/zired/recovery/*.ptn after:vodad.ptn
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
wait 1500
text mark.txt
click right 580 215
wait 300
click left 300 380
wait 100
key esc
key enter
key esc
