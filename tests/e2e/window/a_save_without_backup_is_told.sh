# What standard error says that a window's user must know at once is said
# in the desktop's dialog too, once: a save whose backup cannot be kept (a
# folder holds the name vodad.bak) shows the line in a dialog, which Enter
# dismisses; the same save again says it on standard error alone.
set -u
. "$SRC/tests/window_session.sh"
cp "$FIXTURES/editor/two_colours.ptn" vodad.ptn
mkdir vodad.bak
printf 'wait 100\n' > none.zs
start_window none.zs
xdotool windowfocus --sync "$window"
sleep 0.5
xdotool key Return
sleep 2
# A right click on the save tool (dot 582, 217 at scale 2) saves to vodad.ptn.
save() {
  xdotool mousemove --window "$window" 1165 435 click 3
}
save
wait_for_dialog
answer_dialog Return
xdotool windowfocus --sync "$window"
sleep 0.5
xdotool key Return
sleep 0.5
save
sleep 1.5
find_dialog 1 && fail "the second save told it again"
xdotool windowfocus --sync "$window"
xdotool key Return
sleep 0.5
leave_and_save
[ "$(grep -c 'no backup of vodad.ptn could be kept as vodad.bak' stderr.txt)" = 3 ] ||
  fail "standard error did not say it at each save"
exit 0
