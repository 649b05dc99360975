# Breaks that come while the first is being handled wait for it: fifty
# SIGTERMs in a row (a user pressing Ctrl-C again and again, a session
# manager that sends TERM once more) end the editor in its window once, with
# status 1, after its unsaved work is kept whole in vodad.sav.
set -u
cp "$FIXTURES/editor/two_colours.ptn" vodad.ptn
printf 'key enter\nwait 1500\nclick left 195 195\n' > paint.zs
. "$SRC/tests/window_session.sh"
start_window paint.zs
# The script's 1.7 s of machine time pass in real time in the window.
sleep 3
for i in $(seq 1 50); do kill -TERM $pid 2> /dev/null; done
for i in $(seq 1 50); do kill -0 $pid 2> /dev/null && sleep 0.1; done
kill -0 $pid 2> /dev/null && fail "the breaks did not end the editor within 5 s"
wait $pid
status=$?
[ $status = 1 ] || fail "the breaks ended the editor with status $status"
"$BUILD/ptntool" info vodad.sav --strict > info.txt || fail "vodad.sav is no whole pattern file"
cmp -s vodad.sav vodad.ptn && fail "vodad.sav does not hold the painted dot"
[ "$(grep -c 'vodad.sav' stderr.txt)" = 1 ] || fail "standard error does not name vodad.sav once"
exit 0
