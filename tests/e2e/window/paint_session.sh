# A session in the window driven through real X events: the pointer moves to
# window (200, 200), which is screen dot (100, 100) at scale 2, paints a
# stroke, clicks, takes a screenshot with F12 and ends with Esc, while the
# session is recorded; in the middle of it the program is stopped for half a
# second. The recording names the screen dots, and its replay
# without a window paints the same screen.
set -u
ZIRED_RECORD=session.zs ASAN_OPTIONS=$WINDOW_ASAN_OPTIONS "$DRIVER" > stdout.txt 2> stderr.txt &
pid=$!
fail() { echo "$1"; echo "--- stderr"; cat stderr.txt; kill $pid 2> /dev/null; exit 1; }

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^ZireD( - .*)?$' | head -1)
[ -n "$window" ] || fail "the window did not open"
sleep 0.3
xdotool mousemove --window "$window" 200 200
sleep 0.1
xdotool mousedown 1
for i in $(seq 1 20); do xdotool mousemove --window "$window" $((200 + i * 6)) $((200 + i * 3)); done
sleep 0.1
xdotool mouseup 1
# Stopped for a while (as by the shell's Ctrl-Z), the machine goes on from
# where it was instead of racing to catch up with the time it lost.
kill -STOP $pid
sleep 0.5
kill -CONT $pid
sleep 0.1
xdotool mousemove --window "$window" 500 100
sleep 0.1
xdotool click 1
sleep 0.2
xdotool key F12
sleep 0.3
xdotool key Escape
for i in $(seq 1 50); do kill -0 $pid 2> /dev/null && sleep 0.1; done
kill -0 $pid 2> /dev/null && fail "the driver did not end within 5 s of Esc"
wait $pid || fail "the driver ended with status $?"

[ -f zired-0001.png ] || fail "F12 wrote no screenshot"
grep -qx "move 100 100" session.zs || fail "the recording does not start the stroke at (100, 100)"
grep -qx "shot zired-0001.png" session.zs || fail "the recording does not hold the screenshot"

# Replay it headless; the painted dots are checked where the shot was taken.
mkdir replay
sed '/^shot /i expect pixel 100 100 15\nexpect pixel 160 130 15\nexpect pixel 250 50 15' \
  session.zs > replay/session.zs
(cd replay && ZIRED_HOST=headless ZIRED_SCRIPT=session.zs "$DRIVER" > stdout.txt 2> stderr.txt) ||
  { cat replay/stderr.txt; fail "the replay failed"; }
cmp -s zired-0001.png replay/zired-0001.png || fail "the replay shows another screen"
