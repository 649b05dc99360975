# A save of another user's file that this user may write, in a folder that
# anyone may write: a new file could not keep the file's owner, so the file
# is written in place, after its backup is on the disk beside it. The file
# may be torn while it is written; a crash never loses both the old set and
# the new one, and the backup is absent or the old file whole.
#! as: nobody
#! copy: editor/two_colours.ptn vodad.ptn
#! before: mkdir team && mv vodad.ptn team/ && chmod 666 team/vodad.ptn && chmod 777 team
#! args: -lteam/vodad.ptn
#! rule: file team/vodad.bak absent before:team/vodad.ptn
#! rule: file .state/zired/recovery/*.ptn absent after:team/vodad.ptn
#! rule: kept team/vodad.ptn,team/vodad.bak,.state/zired/recovery/*.ptn before:team/vodad.ptn after:team/vodad.ptn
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
