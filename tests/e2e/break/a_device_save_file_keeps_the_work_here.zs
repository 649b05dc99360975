# A save file that is a device has no folder to keep a break copy beside
# it (device.sav would be one too): the work goes to zired.sav in the working folder (zired.sa1 when that
# is taken), and standard error says where and why.
#! windows: no (/dev/null; windows/a_device_name_keeps_the_break_copy.zs is its case)
#! args: -sdevice.ptn
#! before: printf old > zired.sav && ln -s /dev/null device.ptn
#! status: 1
#! check: cmp zired.sa1 "$FIXTURES/editor/two_colours.ptn" && [ "$(cat zired.sav)" = old ]
#! check: grep -qx 'zired: .* / the unsaved work is kept in zired.sa1 (it could not be kept beside device.ptn: the save file is a device)' stderr.txt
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
