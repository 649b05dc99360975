# Where the desktop cannot show its dialog (an X server without the core
# fonts it draws with, and no zenity), the window asks about the kept work
# in a screen of its own, before the summary: a click on its first button
# goes on with vodad.sav, and the summary that follows names it.
set -u
if [ -z "${NESTED:-}" ]; then
  # An X server of its own, with the server's built-in fonts alone.
  NESTED=1 exec xvfb-run -a -s "-screen 0 1600x1000x24 -fp built-ins" bash "$0"
fi
. "$SRC/tests/window_session.sh"
cp "$FIXTURES/editor/two_colours.ptn" vodad.ptn
touch -d '1 hour ago' vodad.ptn
cp "$FIXTURES/startup/vodad.ptn" vodad.sav
# No zenity on the path, whatever the machine has.
PATH=/nonexistent ASAN_OPTIONS=$WINDOW_ASAN_OPTIONS "$ZIRED" > stdout.txt 2> stderr.txt &
pid=$!
trap 'kill $(jobs -p) 2> /dev/null' EXIT
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^ZireD( - .*)?$' | head -1)
[ -n "$window" ] || fail "the window did not open"
sleep 0.5
grep -q 'パターン' stdout.txt && fail "the summary came before the question"
# The first button, at scale 2: its label starts at dot (24, 320).
xdotool mousemove --window "$window" 60 650 click 1
for i in $(seq 1 50); do grep -q '\[確認\]' stdout.txt && break; sleep 0.1; done
grep -qx 'パターン             : vodad.sav' stdout.txt || fail "the summary does not read vodad.sav"
xdotool windowfocus --sync "$window" key Escape
for i in $(seq 1 50); do kill -0 $pid 2> /dev/null && sleep 0.1; done
wait $pid
[ $? = 1 ] || fail "Esc at the summary did not end the editor with status 1"
exit 0
