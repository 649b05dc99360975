# The first recovery copy of a session, with its state folder, its lock
# and its place made: a crash leaves the copy absent or whole.
#! copy: editor/two_colours.ptn vodad.ptn
#! status: 137
#! rule: file .state/zired/recovery/*.ptn absent after:.state/zired/recovery/*.ptn
key enter
wait 1500
text mark.txt
click left 404 250
click left 35 25
click left 402 54
click left 45 35
click left 435 87
click left 55 45
click left 468 120
click left 65 55
wait 1500
kill
