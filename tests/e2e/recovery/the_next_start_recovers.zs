# The next start with the same save file keeps a killed session's copy as
# the next free break copy beside the save file (vodad.sav is taken, so
# vodad.sa1), says so in the break's words with the time it was kept, before
# the start-up summary, and removes the copy and its lock.
#! windows: no (the recovery folder is that of the Wine prefix: tests/windows/killed_session.sh)
#! before: printf old > vodad.sav
#! before: ZIRED_HOST=headless ZIRED_SCRIPT=paint_and_kill.zs "$ZIRED" > /dev/null 2>&1; [ $? = 137 ]
#! copy: recovery/paint_and_kill.zs
#! status: 1
#! check: cmp vodad.sa1 "$FIXTURES/editor/two_colours.ptn" && [ "$(cat vodad.sav)" = old ]
#! check: grep -qx 'zired: .* / the unsaved work is kept in vodad.sa1 (recovered from a session that ended unexpectedly at 2[0-9-]* [0-9:]*)' stderr.txt
#! check: [ -z "$(ls -A "$RECOVERY")" ] && [ "$(ls)" = "$(printf 'paint_and_kill.zs\nstderr.txt\nstdout.txt\nvodad.sa1\nvodad.sav')" ]
wait 100
key esc
