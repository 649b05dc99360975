#!/usr/bin/env bash
# Runs one path of the crash-state test: a path that keeps work, its calls
# recorded with strace, and every state a crash may leave of them checked by
# crash_states against the rules the path promises.
#
#   run_path.sh PATH.zs BUILD_DIR
#
# PATH.zs is a script of the headless host with the "#!" lines of
# run_script.sh (program, args, env, copy, before, status, as), and
#   #! rule: RULE                 a rule of crash_states (repeatable)
# Its line "text mark.txt", when it has one, marks where the crash states
# begin: what the run did before it counts as on the disk. The run's folder
# is the root of the files checked, with the program's state folder in it
# ($RECOVERY, as .state/zired/recovery); a rule names files relative to it.
#
# Exits with 77 (skipped) where strace is missing or may not trace.
set -u
script=$1
BUILD=$(cd "$2" && pwd)
SRC=$(cd "$(dirname "$0")/../.." && pwd)
FIXTURES=$SRC/tests/fixtures

command -v strace > /dev/null || { echo "skipped: strace is not installed (scripts/setup)"; exit 77; }
strace -o /dev/null true 2> /dev/null || { echo "skipped: strace may not trace here"; exit 77; }

umask 022
work=$(mktemp -d "${TMPDIR:-/tmp}/zired-crash.XXXXXX")
trap 'rm -rf "$work"' EXIT
work=$(cd "$work" && pwd -P)
chmod 755 "$work"
dir=$work/root
mkdir "$dir"
ZIRED=$BUILD/zired
PTNTOOL=$BUILD/ptntool
XDG_STATE_HOME=$dir/.state
RECOVERY=$XDG_STATE_HOME/zired/recovery
export SRC BUILD FIXTURES ZIRED PTNTOOL XDG_STATE_HOME RECOVERY

. "$SRC/tests/script_header.sh"
read_script_header "$script" || exit 1
copy_fixtures "$dir"
user_runner "$dir" "$script"
grep '^#! rule: ' "$script" | sed 's/^#! rule: //' > "$work/rules"
marks=()
grep -qx 'text mark.txt' "$script" && marks=(--mark "$dir/mark.txt")

cd "$dir"
for c in "${befores[@]+"${befores[@]}"}"; do
  bash -c "$c" > "$work/before.txt" 2>&1
  case $? in
    0) ;;
    77) echo "skipped: $(cat "$work/before.txt")"; exit 77 ;;
    *) echo "before failed: $c"; cat "$work/before.txt"; exit 1 ;;
  esac
done
cp -a "$dir" "$work/before"

# Every call that changes files, moves through them or makes a process.
calls=%file,%desc,fsync,fdatasync,sync,syncfs,clone,clone3,fork,vfork
# LeakSanitizer cannot stop a traced process to look for leaks; the
# end-to-end scripts look for them.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0
eval "set -- $args"
# (The shell's own word on a killed run goes with the group's errors.)
{ env ZIRED_HOST=headless ZIRED_SCRIPT="$script" "${envs[@]+"${envs[@]}"}" \
  timeout -k 10 120 strace -f -qq -xx -y -s 1048576 -e signal=none -e trace="$calls" \
  -o "$work/recording" "${runner[@]+"${runner[@]}"}" "$exe" "$@" \
  > "$work/stdout.txt" 2> "$work/stderr.txt"; } 2> /dev/null
got=$?
if [ "$got" != "$status" ]; then
  echo "exit status $got, expected $status"
  echo "--- stdout"; cat "$work/stdout.txt"
  echo "--- stderr"; cat "$work/stderr.txt"
  exit 1
fi
"$BUILD/tests/tools/crash_states" "$dir" "$work/before" "$work/recording" "$work/rules" \
  "${marks[@]+"${marks[@]}"}" && exit 0
# A failed check keeps the run for a look.
trap - EXIT
echo "(the recording and the run are kept in $work)"
exit 1
