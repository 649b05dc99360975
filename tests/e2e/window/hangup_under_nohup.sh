# A hangup that was ignored when the editor started (nohup) stays ignored:
# the editor in its window, with a dot painted by its script, lives on
# through SIGHUP without breaking, and then leaves and saves as usual.
set -u
. "$SRC/tests/window_session.sh"
cp "$FIXTURES/editor/two_colours.ptn" vodad.ptn
printf 'key enter\nwait 1500\nclick left 195 195\n' > paint.zs
LAUNCH=nohup start_window paint.zs
# The script's 1.7 s of machine time pass in real time in the window.
sleep 3
kill -HUP $pid
sleep 1
kill -0 $pid 2> /dev/null || fail "SIGHUP under nohup ended the editor"
[ -f vodad.sav ] && fail "SIGHUP under nohup broke the editor: vodad.sav was written"
# Leave (yes), save (yes), and acknowledge the message that it was saved.
xdotool mousemove --window "$window" 300 300
leave_and_save
cmp -s vodad.bak "$FIXTURES/editor/two_colours.ptn" || fail "the save made no backup of the file"
cmp -s vodad.ptn vodad.bak && fail "vodad.ptn was not saved with the painted dot"
exit 0
