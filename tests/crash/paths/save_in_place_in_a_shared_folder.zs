# A save of a file this user may write in a folder of another user's that
# takes no new file: it can only be written in place. Its previous version
# goes to the recovery folder, and the new set is on the disk there before
# a byte of the file is overwritten. The file may be torn while it is
# written; a crash never loses both the old set and the new one, and the
# previous version is absent or whole.
#! as: nobody
#! copy: editor/two_colours.ptn vodad.ptn
#! before: mkdir shared && mv vodad.ptn shared/ && chmod 666 shared/vodad.ptn && chmod 755 shared
#! args: -lshared/vodad.ptn
#! rule: file .state/zired/recovery/*.bak absent before:shared/vodad.ptn
#! rule: file .state/zired/recovery/*.ptn absent after:shared/vodad.ptn
#! rule: kept shared/vodad.ptn,.state/zired/recovery/*.bak,.state/zired/recovery/*.ptn before:shared/vodad.ptn after:shared/vodad.ptn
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
