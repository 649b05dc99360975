# SIGHUP (the terminal or the session going away) is a break like Ctrl-C:
# the editor in its window, with a dot painted by its script and nothing
# saved, ends with status 1 and leaves the work in vodad.sav, named on
# standard error; the pattern file itself is untouched.
set -u
cp "$FIXTURES/editor/two_colours.ptn" vodad.ptn
printf 'key enter\nwait 1500\nclick left 195 195\n' > paint.zs
. "$SRC/tests/window_session.sh"
start_window paint.zs
# The script's 1.7 s of machine time pass in real time in the window.
sleep 3
kill -HUP $pid
for i in $(seq 1 50); do kill -0 $pid 2> /dev/null && sleep 0.1; done
kill -0 $pid 2> /dev/null && fail "SIGHUP did not end the editor within 5 s"
wait $pid
status=$?
[ $status = 1 ] || fail "SIGHUP ended the editor with status $status"
cmp -s vodad.ptn "$FIXTURES/editor/two_colours.ptn" || fail "the pattern file was changed"
[ -f vodad.sav ] || fail "no vodad.sav was written"
cmp -s vodad.sav vodad.ptn && fail "vodad.sav does not hold the painted dot"
"$BUILD/ptntool" info vodad.sav --strict > info.txt || fail "vodad.sav is no clean pattern file"
grep -qx 'zired: 保存していない作業を vodad.sav に残しました / the unsaved work is kept in vodad.sav' \
  stderr.txt || fail "standard error does not name vodad.sav"
exit 0
