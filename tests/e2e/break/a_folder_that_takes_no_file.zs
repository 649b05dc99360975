# The save file's folder takes no new file (the installed examples' folder,
# say): a break keeps the work in zired.sav in the working folder, and when
# that folder takes none either, in the recovery folder; each time standard
# error says where. The first case runs before, the second is the run.
#! windows: no (folder permissions)
#! as: nobody
#! copy: recovery/paint_and_kill.zs
#! before: mkdir ro && chmod 555 ro && sed 's/^kill$/break/' paint_and_kill.zs > paint_and_break.zs
#! before: setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups env ZIRED_HOST=headless ZIRED_SCRIPT=paint_and_break.zs "$ZIRED" -sro/vodad.ptn > /dev/null 2> first.txt; [ $? = 1 ]
#! before: cmp zired.sav "$FIXTURES/editor/two_colours.ptn" && grep -qx 'zired: .* / the unsaved work is kept in zired.sav (it could not be kept beside ro/vodad.ptn: Permission denied)' first.txt
#! before: [ "$(stat -c %U .state)" = nobody ] && chmod 555 .
#! args: -sro/vodad.ptn
#! status: 1
#! check: cmp "$RECOVERY/zired.sav" "$FIXTURES/editor/two_colours.ptn" && [ -z "$(ls ro)" ]
#! check: grep -qx "zired: .* / the unsaved work is kept in $RECOVERY/zired.sav (it could not be kept beside ro/vodad.ptn: Permission denied)" stderr.txt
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
