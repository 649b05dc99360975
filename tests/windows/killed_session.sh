#!/usr/bin/env bash
# zired.exe in its window under Wine, painting with its script, is ended by
# Wine's taskkill /F a few seconds on, as a crash or the task manager would
# end it; the next start of zired.exe, in its window, recovers the work from
# %LOCALAPPDATA%\ZireD\recovery as vodad.sav beside the save file, says so,
# asks in its dialog whether to go on with it, and leaves no copy or lock
# of it there.
#
#   killed_session.sh BUILD_DIR
#
# Runs in a virtual X server of its own, in the window tests' Wine prefix
# (tests/windows/wine_window.sh); 77 when it cannot.
set -u
. "$(dirname "$0")/wine_window.sh"
. "$SRC/tests/window_session.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/zired-killed.XXXXXX")
trap 'wineserver -k 2> /dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
fail() {
  echo "$1"
  for f in stderr.txt start.txt; do [ -f $f ] && { echo "--- $f"; cat $f; }; done
  exit 1
}

# The session of editor/two_colours.ptn, then idle in the editor.
grep -v '^kill$' "$SRC/tests/fixtures/recovery/paint_and_kill.zs" > paint.zs
start_exe paint.zs || fail "the window did not open"
# The script's 3.4 s of machine time pass in real time, and its copy is at
# most a second behind.
sleep 6
wine taskkill /F /IM zired.exe > /dev/null 2>&1 || fail "taskkill failed"
# (Wine gives the launcher no status of a process that was terminated.)
wait $pid
[ ! -e vodad.sav ] || fail "the killed editor kept a break copy"
wineserver -w

# The next start, in the window, asks before its summary what to do with
# the kept work; Enter in the dialog goes on with it, and leaving with a
# save writes it to vodad.ptn.
wine "$BUILD/zired.exe" > stdout.txt 2> start.txt &
pid=$!
wait_for_dialog
answer_dialog Return
timeout 60 xdotool search --sync --onlyvisible --name '^ZireD - ' > /dev/null ||
  fail "the window did not open after the dialog"
window=$(xdotool search --onlyvisible --name '^ZireD - ' | head -1)
xdotool windowfocus --sync "$window"
sleep 1
xdotool key Return
sleep 3
leave_and_save
cmp -s vodad.sav "$SRC/tests/fixtures/editor/two_colours.ptn" || fail "vodad.sav is not the work"
cmp -s vodad.ptn vodad.sav || fail "the save did not write the kept work to vodad.ptn"
grep -q '/ the unsaved work is kept in vodad.sav (recovered from a session that ended unexpectedly at 2' \
  start.txt || fail "the start did not say what it recovered"
# No lock of this folder's save file stays in the recovery folder.
here=$(winepath -w "$work" 2> /dev/null | tr '[:lower:]' '[:upper:]')
for lock in "$WINEPREFIX"/drive_c/users/*/AppData/Local/ZireD/recovery/*.lock; do
  [ -e "$lock" ] || continue
  grep -qF "$here" "$lock" && fail "the lock ${lock##*/} stays"
done
exit 0
