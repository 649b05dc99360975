# A window session killed with kill -9 leaves its recovery copy; the next
# start keeps it as vodad.sav and asks in the desktop's dialog, before the
# summary, what to do with it. Enter in the dialog goes on with it: the
# summary names vodad.sav for the patterns and the palette and vodad.ptn for
# the save, and leaving with a save writes the work to vodad.ptn. The start
# after that asks nothing, the save file being newer than the copy. The
# second session was recorded: its replay headless, in a folder holding
# only the copy, takes the same answer and saves the same bytes.
set -u
. "$SRC/tests/window_session.sh"
grep -v '^kill$' "$FIXTURES/recovery/paint_and_kill.zs" > paint.zs
start_window paint.zs
# The script's 3.4 s of machine time pass in real time; the copy is at most
# a second behind.
sleep 6
kill -9 $pid
wait $pid 2> /dev/null
[ ! -e vodad.sav ] || fail "the killed editor kept a break copy"

ZIRED_RECORD=session.zs ASAN_OPTIONS=$WINDOW_ASAN_OPTIONS "$ZIRED" > stdout.txt 2> stderr.txt &
pid=$!
wait_for_dialog
cmp -s vodad.sav "$FIXTURES/editor/two_colours.ptn" || fail "vodad.sav is not the killed session's work"
cp -p vodad.sav kept.sav
answer_dialog Return
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^ZireD( - .*)?$' | head -1)
[ -n "$window" ] || fail "the window did not open after the dialog"
grep -qx 'パターン             : vodad.sav' stdout.txt || fail "the summary does not read vodad.sav"
grep -qx 'セーブファイル       : vodad.ptn' stdout.txt || fail "the summary does not save to vodad.ptn"
xdotool windowfocus --sync "$window"
sleep 0.3
xdotool key Return
sleep 2
leave_and_save
cmp -s vodad.ptn "$FIXTURES/editor/two_colours.ptn" || fail "vodad.ptn is not the work"
cmp -s vodad.sav kept.sav || fail "vodad.sav did not stay as it was"

printf 'answer 1\nwait 100\nkey esc\n' > again.zs
ZIRED_HOST=headless ZIRED_SCRIPT=again.zs "$ZIRED" > again.txt 2>&1
grep -qx 'パターン             : vodad.ptn' again.txt || fail "the next start offered the copy again"

mkdir replay
cp -p kept.sav replay/vodad.sav
(cd replay && XDG_STATE_HOME=$PWD/.state ZIRED_HOST=headless ZIRED_SCRIPT=../session.zs "$ZIRED" \
  > stdout.txt 2> stderr.txt) || { cat replay/stderr.txt; fail "the replay failed"; }
grep -q '^answer 1$' session.zs || fail "the recording holds no answer"
cmp -s vodad.ptn replay/vodad.ptn || fail "the replay saved another pattern file"
exit 0
