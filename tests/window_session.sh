# Sourced by the window host's sessions (tests/e2e/window/*.sh, which
# tests/run_window.sh runs inside the X server).
#
# start_window SCRIPT [ARGUMENTS...] starts the editor in its window,
# playing SCRIPT, its output in stdout.txt and stderr.txt, and sets $pid and
# $window (the window, once shown); with LAUNCH=COMMAND it starts through
# COMMAND (nohup). Whatever the session's end, an editor still running then
# is ended with it. fail MESSAGE says why a session failed, with the
# editor's standard error, ends the editor and exits with 1 (a session may
# define its own fail after sourcing this). leave_and_save
# leaves through the keys (Esc, yes to leaving, yes to saving, the message
# acknowledged) and fails unless the editor ends with status 0 within 10 s.
# find_dialog SECONDS sets $dialog to the first shown window that is not the
# editor's (the desktop's dialog, whose title xdotool cannot always read),
# waiting up to SECONDS, or gives 1; wait_for_dialog waits 20 s or fails;
# answer_dialog KEY gives the dialog the focus and the key.
start_window() {
  local script=$1
  shift
  ZIRED_SCRIPT=$script ASAN_OPTIONS=$WINDOW_ASAN_OPTIONS ${LAUNCH-} "$ZIRED" "$@" \
    > stdout.txt 2> stderr.txt &
  pid=$!
  trap 'kill $(jobs -p) 2> /dev/null' EXIT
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
leave_and_save() {
  for key in Escape Return Return Return; do
    xdotool key $key
    sleep 0.3
  done
  for i in $(seq 1 100); do kill -0 $pid 2> /dev/null && sleep 0.1; done
  kill -0 $pid 2> /dev/null && fail "the editor did not end within 10 s"
  wait $pid || fail "the editor ended with status $?"
}
find_dialog() {
  local root i w
  root=$(($(xwininfo -root | awk '/Window id:/ { print $4 }')))
  dialog=
  for i in $(seq 1 $(($1 * 10))); do
    for w in $(xdotool search --onlyvisible --maxdepth 1 --class '' 2> /dev/null); do
      [ "$w" = "$root" ] && continue
      case "$(xdotool getwindowname "$w" 2> /dev/null)" in ZireD | "ZireD - "*) continue ;; esac
      dialog=$w
      return 0
    done
    sleep 0.1
  done
  return 1
}
wait_for_dialog() {
  find_dialog 20 || fail "no dialog was shown"
}
answer_dialog() {
  sleep 0.3
  xdotool windowfocus --sync "$dialog" key "$1"
}
