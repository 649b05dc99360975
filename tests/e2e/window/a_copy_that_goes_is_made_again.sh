# The recovery copy of a running session that something removes (a tool
# that cleans the state folder: the copy and its lock, then the whole
# folder) is made again, lock and all, at the next input, so that a kill
# still leaves the work for the next start to recover.
set -u
cp "$FIXTURES/editor/two_colours.ptn" vodad.ptn
printf 'key enter\nwait 1500\nclick left 195 195\n' > paint.zs
printf 'wait 100\nkey esc\n' > leave.zs
recovery=$XDG_STATE_HOME/zired/recovery
. "$SRC/tests/window_session.sh"
# Within 5 s, the copy and its lock in the recovery folder, or fail with $1.
copy_kept() {
  for i in $(seq 1 50); do
    [ -f "$(echo "$recovery"/*-0.ptn)" ] && [ -f "$(echo "$recovery"/*-0.lock)" ] && return
    sleep 0.1
  done
  fail "$1"
}
# Input that arms the watch: the copy is looked at a second later.
move() {
  xdotool mousemove --window "$window" 300 300
  sleep 0.1
  xdotool mousemove --window "$window" 320 310
}
start_window paint.zs
copy_kept "no copy was kept of the painted dot"
rm -f "$recovery"/*
move
copy_kept "the copy and its lock were not made again"
rm -rf "$XDG_STATE_HOME/zired"
move
copy_kept "the state folder and the copy were not made again"
[ "$(cat "$recovery"/*-0.lock)" = "$(pwd -P)/vodad.ptn" ] || fail "the lock does not name vodad.ptn"
kill -KILL $pid
wait $pid 2> /dev/null
ZIRED_HOST=headless ZIRED_SCRIPT=leave.zs "$ZIRED" > /dev/null 2> stderr.txt
"$BUILD/ptntool" info vodad.sav --strict > info.txt || fail "the next start recovered no whole vodad.sav"
cmp -s vodad.sav vodad.ptn && fail "vodad.sav does not hold the painted dot"
exit 0
