# The editor in its window, driven through real X events and recorded: the
# summary is confirmed with Enter, a stroke is painted in the canvas, F12
# takes a screenshot, and Esc leaves with the file saved. Replayed without a
# window in a fresh directory, the recording saves the same pattern file and
# takes the same screenshot, and so does its replay in the window.
set -u
. "$SRC/tests/window_session.sh"
[ -x "$ZIRED" ] || { echo "no editor built: nothing to test"; exit 0; }
ZIRED_RECORD=session.zs ASAN_OPTIONS=$WINDOW_ASAN_OPTIONS "$ZIRED" > stdout.txt 2> stderr.txt &
pid=$!
fail() { echo "$1"; echo "--- stderr"; cat stderr.txt; kill $pid 2> /dev/null; exit 1; }

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^ZireD( - .*)?$' | head -1)
[ -n "$window" ] || fail "the window did not open"
sleep 0.3
xdotool key Return
sleep 2
# Canvas cell (6, 8) to cell (11, 11): screen dots (100, 100) to (150, 130).
xdotool mousemove --window "$window" 200 200
sleep 0.1
xdotool mousedown 1
for i in $(seq 1 25); do xdotool mousemove --window "$window" $((200 + i * 4)) $((200 + i * 2)); done
sleep 0.1
xdotool mouseup 1
sleep 0.3
xdotool key F12
sleep 0.3
# Leave (yes), save (yes), and acknowledge the message that it was saved.
leave_and_save

[ -f vodad.ptn ] || fail "the editor saved no pattern file"
[ -f zired-0001.png ] || fail "F12 wrote no screenshot"

mkdir replay
(cd replay && ZIRED_HOST=headless ZIRED_SCRIPT=../session.zs "$ZIRED" > stdout.txt 2> stderr.txt) ||
  { cat replay/stderr.txt; fail "the replay failed"; }
cmp -s vodad.ptn replay/vodad.ptn || fail "the replay saved another pattern file"
cmp -s zired-0001.png replay/zired-0001.png || fail "the replay shows another screen"

mkdir window_replay
(cd window_replay && ZIRED_SCRIPT=../session.zs ASAN_OPTIONS=$WINDOW_ASAN_OPTIONS "$ZIRED" \
  > stdout.txt 2> stderr.txt) || { cat window_replay/stderr.txt; fail "the replay in the window failed"; }
cmp -s vodad.ptn window_replay/vodad.ptn || fail "the replay in the window saved another file"
cmp -s zired-0001.png window_replay/zired-0001.png || fail "the replay in the window shows another screen"
