# A save under a name that has no file yet: nothing to back up. A crash
# leaves the new file absent or whole, and never loses the set that the
# recovery copy held until the save.
#! copy: editor/two_colours.ptn vodad.ptn
#! args: -snew
#! rule: file new.ptn absent after:new.ptn
#! rule: file new.bak absent
#! rule: file .state/zired/recovery/*.ptn absent before:.state/zired/recovery/*.ptn
#! rule: kept new.ptn,.state/zired/recovery/*.ptn after:new.ptn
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
