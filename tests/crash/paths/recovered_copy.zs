# The start after a killed session: the copy that no live session holds is
# kept as a break copy beside the save file (vodad.sav), and then taken
# away. A crash leaves the recovered copy absent or whole, and the work
# always in it or in the recovery copy.
#! copy: editor/two_colours.ptn vodad.ptn
#! before: printf 'key enter\nwait 1500\nclick left 404 250\nclick left 35 25\nclick left 435 87\nclick left 55 45\nwait 1500\nkill\n' > killed.zs
#! before: ZIRED_HOST=headless ZIRED_SCRIPT=killed.zs "$ZIRED" > /dev/null 2>&1; [ $? = 137 ]
#! status: 1
#! rule: file vodad.sa* absent before:.state/zired/recovery/*.ptn
#! rule: file .state/zired/recovery/*.ptn absent before:.state/zired/recovery/*.ptn
#! rule: kept vodad.sa*,.state/zired/recovery/*.ptn before:.state/zired/recovery/*.ptn
wait 100
key esc
