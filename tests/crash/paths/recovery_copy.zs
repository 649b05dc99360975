# The recovery copy of changed work, written again a second after a further
# change: the new copy takes the old one's place. A crash leaves the old
# copy or the new one, whole.
#! copy: editor/two_colours.ptn vodad.ptn
#! status: 137
#! rule: file .state/zired/recovery/*.ptn before:.state/zired/recovery/*.ptn after:.state/zired/recovery/*.ptn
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
click left 45 25
wait 1500
kill
