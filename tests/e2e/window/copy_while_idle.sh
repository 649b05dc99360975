# The idle window wakes for the recovery copy: a dot painted by the script,
# then nothing for 6 s; the copy is in the recovery folder a second after
# the dot (in machine time, which the window holds to real time), long
# before the idle step that the editor sleeps would end, and it holds the
# painted dot. The script's leaving with a save takes the copy away.
set -u
cp "$FIXTURES/editor/two_colours.ptn" vodad.ptn
printf 'key enter\nwait 1500\nclick left 195 195\nwait 6000\nkey esc\nkey enter\nkey enter\nwait 300\nclick left 300 380\n' > paint.zs
recovery=$XDG_STATE_HOME/zired/recovery
. "$SRC/tests/window_session.sh"
start_window paint.zs
# The script's 1.6 s, and the second after the click, in real time; a copy
# written only at the end of the idle step would come 5 s later.
for i in $(seq 1 50); do
  [ -e "$recovery"/*-0.ptn ] 2> /dev/null && break
  sleep 0.1
done
copies=("$recovery"/*-0.ptn)
[ -e "${copies[0]}" ] || fail "no recovery copy 5 s after the start"
kill -0 $pid 2> /dev/null || fail "the editor ended"
cmp -s "${copies[0]}" vodad.ptn && fail "the copy does not hold the painted dot"
"$BUILD/ptntool" info "${copies[0]}" --strict > info.txt || fail "the copy is no clean pattern file"
for i in $(seq 1 150); do kill -0 $pid 2> /dev/null && sleep 0.1; done
kill -0 $pid 2> /dev/null && fail "the editor did not end within 15 s"
wait $pid || fail "the editor ended with status $?"
[ -z "$(ls -A "$recovery")" ] || fail "the recovery folder holds $(ls -A "$recovery")"
exit 0
