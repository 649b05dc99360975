#!/usr/bin/env bash
# zired.exe in its window under Wine, idle in the editor with a dot painted
# by its script and nothing saved, keeps that work in vodad.sav and ends
# with status 1, within the grace that Windows gives:
#   - a Ctrl-C from the console wakes it at once, and it ends within 5 s;
#   - when the console closes, Windows ends the process 5 s on: the work is
#     kept by then (the process is ended here at that time, as Windows would);
#   - when the session ends (wineboot --end-session, as at logoff), the
#     window hears it and the work is kept before the process ends.
# console_event (tests/windows/console_event.cpp) sends the console's events.
#
#   console_break.sh BUILD_DIR
#
# Runs in a virtual X server of its own, in the window tests' Wine prefix
# (tests/windows/wine_window.sh); 77 when it cannot.
set -u
. "$(dirname "$0")/wine_window.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/zired-console.XXXXXX")
trap 'wineserver -k 2> /dev/null; rm -rf "$work"' EXIT
failed=0

# One case in a folder of its own: the editor starts, paints, and after the
# given command ends as the case expects.
case_of() {
  local name=$1 grace=$2
  shift 2
  local dir=$work/$name
  mkdir -p "$dir" && cd "$dir" || return 1
  cp "$SRC/tests/fixtures/editor/two_colours.ptn" vodad.ptn
  printf 'key enter\nwait 1500\nclick left 195 195\n' > paint.zs
  local pid status=
  fail() { echo "$name: $1"; echo "--- stderr"; cat stderr.txt; failed=1; }
  if ! start_exe paint.zs; then
    fail "the window did not open"
    wineserver -k
    return
  fi
  # The script's 1.7 s of machine time pass in real time; then the editor
  # sleeps in its idle wait.
  sleep 4
  "$@" || fail "the event could not be sent"
  for i in $(seq 1 $((grace * 10))); do kill -0 $pid 2> /dev/null && sleep 0.1; done
  if kill -0 $pid 2> /dev/null; then
    [ "$name" = close ] || fail "the editor did not end within $grace s"
    wineserver -k
  fi
  wait $pid
  status=$?
  [ "$name" = close ] || [ $status = 1 ] || fail "the editor ended with status $status"
  [ -f vodad.sav ] || fail "no vodad.sav was written"
  cmp -s vodad.ptn "$SRC/tests/fixtures/editor/two_colours.ptn" || fail "vodad.ptn was changed"
  wineserver -w
}

event=$BUILD/tests/tools/console_event.exe
case_of ctrl_c 5 wine "$event" zired.exe c
case_of close 5 wine "$event" zired.exe close
case_of session_end 5 wine wineboot --end-session --shutdown
exit $failed
