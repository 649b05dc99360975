# Input that changes nothing writes nothing (the recovery folder is not even
# made), and ZIRED_RECOVERY=0 keeps no copy of changed work either.
#! windows: no (the recovery folder is that of the Wine prefix: tests/windows/killed_session.sh)
#! env: ZIRED_RECOVERY=0
#! copy: recovery/paint_and_kill.zs
#! before: printf 'key enter\nwait 1500\nmove 300 300\nclick left 570 125\nwait 1100\nkill\n' > hover.zs
#! before: ZIRED_HOST=headless ZIRED_SCRIPT=hover.zs "$ZIRED" > /dev/null 2>&1; [ $? = 137 ] && test ! -e .state
#! status: 1
#! check: test ! -e .state && [ "$(ls)" = "$(printf 'hover.zs\npaint_and_kill.zs\nstderr.txt\nstdout.txt\nvodad.sav')" ]
key enter
wait 1500
click left 35 25
wait 1100
break
