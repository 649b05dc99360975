# A killed session's copy whose lock file went away (the state folder
# cleaned by a tool) is still that save file's: the next start recovers it.
#! windows: no (the recovery folder is that of the Wine prefix: tests/windows/killed_session.sh)
#! copy: recovery/paint_and_kill.zs
#! before: ZIRED_HOST=headless ZIRED_SCRIPT=paint_and_kill.zs "$ZIRED" > /dev/null 2>&1; [ $? = 137 ] && rm "$RECOVERY"/*.lock
#! status: 1
#! check: cmp vodad.sav "$FIXTURES/editor/two_colours.ptn" && [ -z "$(ls -A "$RECOVERY")" ]
#! check: grep -qx 'zired: .* / the unsaved work is kept in vodad.sav (recovered from a session that ended unexpectedly at 2[0-9-]* [0-9:]*)' stderr.txt
wait 100
key esc
