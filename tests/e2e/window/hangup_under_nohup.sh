# A hangup that was ignored when the editor started (nohup) stays ignored:
# the editor in its window, with a dot painted by its script, lives on
# through SIGHUP, and a later SIGTERM still breaks it with status 1 and the
# work kept in vodad.sav.
set -u
cp "$FIXTURES/editor/two_colours.ptn" vodad.ptn
printf 'key enter\nwait 1500\nclick left 195 195\n' > paint.zs
ZIRED_SCRIPT=paint.zs ASAN_OPTIONS=$WINDOW_ASAN_OPTIONS nohup "$ZIRED" > stdout.txt 2> stderr.txt &
pid=$!
fail() { echo "$1"; echo "--- stderr"; cat stderr.txt; kill -KILL $pid 2> /dev/null; exit 1; }

window=$(timeout 20 xdotool search --sync --onlyvisible --name 'ZireD' | head -1)
[ -n "$window" ] || fail "the window did not open"
sleep 3
kill -HUP $pid
sleep 1
kill -0 $pid 2> /dev/null || fail "SIGHUP under nohup ended the editor"
[ -f vodad.sav ] && fail "SIGHUP under nohup broke the editor: vodad.sav was written"
kill -TERM $pid
for i in $(seq 1 50); do kill -0 $pid 2> /dev/null && sleep 0.1; done
kill -0 $pid 2> /dev/null && fail "SIGTERM did not end the editor within 5 s"
wait $pid
status=$?
[ $status = 1 ] || fail "SIGTERM ended the editor with status $status"
[ -f vodad.sav ] || fail "no vodad.sav was written at SIGTERM"
exit 0
