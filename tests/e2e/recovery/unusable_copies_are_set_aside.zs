# Every place of the save file holds a copy that no session holds and that
# is no pattern file as this program writes one: cut short, a dot written
# in lower case (the right length, head and tail), garbage, and one far too
# large. The start reads none of them into the work: it moves each aside
# under a name that says it could not be read, with a line on standard
# error, and so the session that follows still keeps its own copy.
#! windows: no (the recovery folder is that of the Wine prefix: tests/windows/killed_session.sh)
#! copy: recovery/paint_and_kill.zs
#! before: ZIRED_HOST=headless ZIRED_SCRIPT=paint_and_kill.zs "$ZIRED" > /dev/null 2>&1; [ $? = 137 ]
#! before: cd "$RECOVERY" && key=$(ls *-0.lock) && key=${key%-0.lock} && for n in 1 2 3 4 5 6 7; do cp $key-0.lock $key-$n.lock; done && sed '30s/0/a/' $key-0.ptn > $key-1.ptn && head -c 20000 $key-0.ptn > cut && mv cut $key-0.ptn && head -c 5000000 /dev/zero > $key-2.ptn && for n in 3 4 5 6 7; do printf 'garbage %s\r\n' $n > $key-$n.ptn; done
#! status: 137
#! check: [ "$(grep -c '^zired: .* / a recovery copy that could not be read was moved aside to .*/unreadable-[0-9a-f]*-[0-7]-[0-9-]*\.ptn$' stderr.txt)" = 8 ] && [ "$(wc -l < stderr.txt)" = 8 ]
#! check: [ "$(ls "$RECOVERY" | grep -c '^unreadable-')" = 8 ] && cmp "$RECOVERY"/*-0.ptn "$FIXTURES/editor/two_colours.ptn"
#! check: [ "$(ls)" = "$(printf 'paint_and_kill.zs\nstderr.txt\nstdout.txt')" ]
key enter
wait 1500
click left 35 25
click left 45 25
click left 404 250
click left 85 75
click left 470 30
click left 347 335
move 450 315
press left
glide 639 315 100
release left
wait 1000
kill
