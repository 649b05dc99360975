# A break (Ctrl-C) keeps the unsaved work beside the save file, as
# vodad.sav, and then takes the recovery copy away. A crash leaves the
# break copy absent or whole, and the work always in it or in the recovery
# copy.
#! copy: editor/two_colours.ptn vodad.ptn
#! status: 1
#! rule: file vodad.sa* absent after:vodad.sav
#! rule: file .state/zired/recovery/*.ptn absent before:.state/zired/recovery/*.ptn
#! rule: kept vodad.sa*,.state/zired/recovery/*.ptn after:vodad.sav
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
break
