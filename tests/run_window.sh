#!/usr/bin/env bash
# Runs one test of the window host under a virtual X server (Xvfb).
#
#   run_window.sh TEST BUILD_DIR
#
# TEST.zs: the script is played twice, headless and in the window (ZIRED_SCRIPT
# with no ZIRED_HOST), each in a fresh directory; both runs must end with the
# expected status and write the same files, byte for byte. The "#!" lines are
# those of run_script.sh (program, args, env, copy, status).
#
# TEST.sh: a session driven through real X events; it runs inside the X
# server in a fresh directory with $SRC, $BUILD, $FIXTURES, $ZIRED, $DRIVER and
# $WINDOW_ASAN_OPTIONS (for the program in the window) set and must exit with 0
# (or 77 when something it needs is missing: skipped). It may source
# tests/window_session.sh to start the editor in the window.
#
# With ZIRED_EMULATOR set (a cross build), the window runs through it (Wine)
# and the headless run is that of the Linux build in ZIRED_NATIVE_BUILD, so
# both systems must write the same files.
#
# Exits with 77 (skipped) when xvfb-run is not installed.
set -u
test_file=$1
BUILD=$(cd "$2" && pwd)
SRC=$(cd "$(dirname "$0")/.." && pwd)
FIXTURES=$SRC/tests/fixtures
ZIRED=$BUILD/zired
DRIVER=$BUILD/tests/zired_driver
export SRC BUILD FIXTURES ZIRED DRIVER
headless_build=$BUILD
window_build=$BUILD

if ! command -v xvfb-run > /dev/null; then
  echo "xvfb-run is not installed: the window host is not tested (scripts/setup installs it)"
  exit 77
fi
# A screen that holds the window at its default scale, and no sound device.
xvfb=(xvfb-run -a -s "-screen 0 1600x1000x24")
export SDL_AUDIODRIVER=dummy
# The graphics stack under the window (Mesa, D-Bus) keeps memory to the end of
# the process, from libraries that are unloaded by then; leaks of the program
# itself are looked for in the headless runs.
WINDOW_ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
export WINDOW_ASAN_OPTIONS

work=$(mktemp -d "${TMPDIR:-/tmp}/zired-window.XXXXXX")
trap 'rm -rf "$work"' EXIT
if [ -n "${ZIRED_EMULATOR:-}" ]; then
  . "$(dirname "$0")/emulated_programs.sh"
  emulated_programs "$BUILD" "$work/programs"
  window_build=$work/programs
  headless_build=$(cd "$ZIRED_NATIVE_BUILD" && pwd)
fi

case "$test_file" in
  *.sh)
    cd "$work"
    timeout 120 "${xvfb[@]}" bash "$test_file"
    exit $?
    ;;
esac

. "$(dirname "$0")/script_header.sh"

# One run in its own directory: the host's name, then the command before the program.
run() {
  local dir=$work/$1
  shift
  mkdir -p "$dir"
  copy_fixtures "$dir"
  (
    cd "$dir" || exit 1
    eval "set -- $args"
    env ZIRED_SCRIPT="$test_file" "${envs[@]+"${envs[@]}"}" "${runner[@]}" "$exe" "$@" \
      > stdout.txt 2> stderr.txt
    got=$?
    if [ "$got" != "$status" ]; then
      echo "$(basename "$dir"): exit status $got, expected $status"
      echo "--- stderr"; cat stderr.txt
      exit 1
    fi
  )
}

BUILD=$headless_build
read_script_header "$test_file" || exit 1
runner=(env ZIRED_HOST=headless timeout 60)
run headless || exit 1
BUILD=$window_build
read_script_header "$test_file" || exit 1
runner=(env -u ZIRED_HOST ASAN_OPTIONS="$WINDOW_ASAN_OPTIONS" timeout 60 "${xvfb[@]}")
run window || exit 1

cd "$work"
failed=0
for f in $(cd headless && ls); do
  case "$f" in stdout.txt | stderr.txt) continue ;; esac
  if ! cmp -s "headless/$f" "window/$f"; then
    echo "$f differs between the headless run and the window"
    failed=1
  fi
done
[ "$(ls window | wc -l)" = "$(ls headless | wc -l)" ] || { echo "the runs wrote different files"; failed=1; }
exit $failed
