# Sourced by the window host's sessions (tests/e2e/window/*.sh, which
# tests/run_window.sh runs inside the X server).
#
# start_window SCRIPT [ARGUMENTS...] starts the editor in its window,
# playing SCRIPT, its output in stdout.txt and stderr.txt, and sets $pid and
# $window (the window, once shown); fail MESSAGE says why a session failed,
# with the editor's standard error, ends the editor and exits with 1.
start_window() {
  local script=$1
  shift
  ZIRED_SCRIPT=$script ASAN_OPTIONS=$WINDOW_ASAN_OPTIONS "$ZIRED" "$@" > stdout.txt 2> stderr.txt &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^ZireD' | head -1)
  [ -n "$window" ] || fail "the window did not open"
}
fail() {
  echo "$1"
  echo "--- stderr"
  cat stderr.txt
  kill "$pid" 2> /dev/null
  exit 1
}
