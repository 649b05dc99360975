#! windows: only
# A device name as the save file (CON.ptn, whose CON.sav is a device too):
# a break keeps the unsaved work in zired.sav in the working folder, and
# standard error says where and why.
#! args: -sCON.ptn
#! status: 1
#! check: cmp zired.sav "$FIXTURES/editor/two_colours.ptn"
#! check: grep -qx 'zired: .* / the unsaved work is kept in zired.sav (it could not be kept beside CON.ptn: the save file is a device)' stderr.txt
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
break
