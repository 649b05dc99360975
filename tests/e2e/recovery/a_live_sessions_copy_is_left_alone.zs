# Two sessions of one save file: one killed, and one whose copy is live (its
# lock held, as a running session holds it). A start takes neither the live
# copy nor removes it, keeping a place of its own; once no one holds either,
# the next start recovers both, the first place first.
#! windows: no (the recovery folder is that of the Wine prefix: tests/windows/killed_session.sh)
#! copy: recovery/paint_and_kill.zs
#! before: ZIRED_HOST=headless ZIRED_SCRIPT=paint_and_kill.zs "$ZIRED" > /dev/null 2>&1; [ $? = 137 ]
#! before: (cat paint_and_kill.zs | grep -v kill; printf 'click left 195 195\nwait 1000\nkill\n') > more.zs
#! before: flock -n "$(echo "$RECOVERY"/*-0.lock)" sh -c 'ZIRED_HOST=headless ZIRED_SCRIPT=more.zs "$ZIRED" > /dev/null 2> live.txt; [ $? = 137 ]' && ! grep -q zired live.txt
#! before: cmp "$RECOVERY"/*-0.ptn "$FIXTURES/editor/two_colours.ptn" && test -e "$(echo "$RECOVERY"/*-1.ptn)"
#! status: 1
#! check: cmp vodad.sav "$FIXTURES/editor/two_colours.ptn" && ! cmp -s vodad.sa1 vodad.sav
#! check: "$PTNTOOL" info --strict vodad.sa1 > /dev/null
#! check: [ "$(grep -c 'recovered from a session' stderr.txt)" = 2 ] && [ -z "$(ls -A "$RECOVERY")" ]
wait 100
key esc
