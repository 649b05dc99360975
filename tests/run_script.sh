#!/usr/bin/env bash
# Runs one end-to-end script of the headless host in a fresh directory.
#
#   run_script.sh SCRIPT.zs BUILD_DIR
#
# Lines of the script that start with "#!" say how to run it (the script
# language itself takes them for comments):
#   #! program: zired | driver | ptntool   which program (default zired)
#   #! args: WORDS                         its command line
#   #! env: NAME=VALUE                     an environment setting (repeatable)
#   #! copy: PATH [AS]                     a fixture from tests/fixtures into the directory
#   #! status: N                           the expected exit status (default 0)
#   #! before: COMMAND                     a shell command before the run (repeatable);
#                                          status 77 skips the test, its output the reason
#   #! check: COMMAND                      a shell command after the run that must succeed
#   #! as: USER                            run the program as USER (and USER's group, no
#                                          others), for tests of file permissions, which
#                                          root passes by; needs root and setpriv, else
#                                          the test is skipped (status 77)
#   #! fail: CALL:PATH:ERROR ...           calls of the program that fail on a file, as a
#                                          failing disk or an odd file system makes them
#                                          (tests/preload/failing_calls.cpp; repeatable);
#                                          a program it cannot be loaded into is skipped
# Commands run in the test directory with $SRC, $BUILD, $FIXTURES, $ZIRED,
# $PTNTOOL and $RECOVERY (the program's recovery folder) set, as the user
# who runs the test (with "as:", the directory belongs to USER); the
# program's output is in stdout.txt and stderr.txt there.
# With ZIRED_EMULATOR set (a cross build), the programs run through it.
set -u
script=$1
BUILD=$(cd "$2" && pwd)
SRC=$(cd "$(dirname "$0")/.." && pwd)
FIXTURES=$SRC/tests/fixtures

# New files get the modes that the checks expect, whatever the caller's mask.
umask 022
dir=$(mktemp -d "${TMPDIR:-/tmp}/zired-e2e.XXXXXX")
# A small disk that a test mounted in its folder (a full disk) goes with it.
unmount_all() {
  local m
  for m in $(awk -v d="$dir/" 'index($2, d) == 1 { print $2 }' /proc/mounts 2> /dev/null | sort -r); do
    umount -l "$m"
  done
}
trap 'unmount_all; rm -rf "$dir" "$dir.programs"' EXIT
if [ -n "${ZIRED_EMULATOR:-}" ]; then
  . "$(dirname "$0")/emulated_programs.sh"
  emulated_programs "$BUILD" "$dir.programs"
  BUILD=$dir.programs
fi
ZIRED=$BUILD/zired
PTNTOOL=$BUILD/ptntool
# The program's own state (its recovery copies) stays in the test's folder,
# where $RECOVERY is its recovery folder.
XDG_STATE_HOME=$dir/.state
RECOVERY=$XDG_STATE_HOME/zired/recovery
export SRC BUILD FIXTURES ZIRED PTNTOOL XDG_STATE_HOME RECOVERY

. "$(dirname "$0")/script_header.sh"
read_script_header "$script" || exit 1
copy_fixtures "$dir"

user_runner "$dir" "$script"

if [ ${#fails[@]} -gt 0 ]; then
  library=$BUILD/tests/libfailing_calls.so
  [ -f "$library" ] || { echo "skipped: no $library in this build"; exit 77; }
  [ "$(head -c 4 "$exe" | od -An -c | tr -d ' ')" = '177ELF' ] ||
    { echo "skipped: the failing calls reach only a native program"; exit 77; }
  # The sanitizers' runtime is then not the first library loaded, as it asks.
  envs+=("LD_PRELOAD=$library" "FAILING_CALLS=${fails[*]}"
    "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
fi

cd "$dir"
for c in "${befores[@]+"${befores[@]}"}"; do
  bash -c "$c" > before.txt 2>&1
  case $? in
    0) rm -f before.txt ;;
    77) echo "skipped: $(cat before.txt)"; exit 77 ;;
    *) echo "before failed: $c"; cat before.txt; exit 1 ;;
  esac
done
eval "set -- $args"
env ZIRED_HOST=headless ZIRED_SCRIPT="$script" "${envs[@]+"${envs[@]}"}" \
  timeout -k 10 120 "${runner[@]+"${runner[@]}"}" "$exe" "$@" > stdout.txt 2> stderr.txt
got=$?
if [ "$got" != "$status" ]; then
  echo "exit status $got, expected $status"
  echo "--- stdout"; cat stdout.txt
  echo "--- stderr"; cat stderr.txt
  exit 1
fi
for c in "${checks[@]+"${checks[@]}"}"; do
  if ! bash -c "$c"; then
    echo "check failed: $c"
    echo "--- stdout"; cat stdout.txt
    echo "--- stderr"; cat stderr.txt
    exit 1
  fi
done
exit 0
