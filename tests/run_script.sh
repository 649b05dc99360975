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
#   #! before: COMMAND                     a shell command before the run (repeatable)
#   #! check: COMMAND                      a shell command after the run that must succeed
# Commands run in the test directory with $SRC, $BUILD, $FIXTURES, $ZIRED and
# $PTNTOOL set; the program's output is in stdout.txt and stderr.txt there.
set -u
script=$1
BUILD=$(cd "$2" && pwd)
SRC=$(cd "$(dirname "$0")/.." && pwd)
FIXTURES=$SRC/tests/fixtures
ZIRED=$BUILD/zired
PTNTOOL=$BUILD/ptntool
export SRC BUILD FIXTURES ZIRED PTNTOOL

dir=$(mktemp -d "${TMPDIR:-/tmp}/zired-e2e.XXXXXX")
trap 'rm -rf "$dir"' EXIT

program=zired
args=""
status=0
envs=()
checks=()
befores=()
while IFS= read -r line; do
  case "$line" in
    "#! program: "*) program=${line#"#! program: "} ;;
    "#! args: "*) args=${line#"#! args: "} ;;
    "#! env: "*) envs+=("${line#"#! env: "}") ;;
    "#! status: "*) status=${line#"#! status: "} ;;
    "#! copy: "*)
      set -- ${line#"#! copy: "}
      cp -r "$FIXTURES/$1" "$dir/${2:-$(basename "$1")}" ;;
    "#! before: "*) befores+=("${line#"#! before: "}") ;;
    "#! check: "*) checks+=("${line#"#! check: "}") ;;
  esac
done < "$script"

case "$program" in
  zired) exe=$ZIRED ;;
  driver) exe=$BUILD/tests/zired_driver ;;
  ptntool) exe=$PTNTOOL ;;
  *) echo "unknown program $program"; exit 1 ;;
esac

cd "$dir"
for c in "${befores[@]+"${befores[@]}"}"; do
  bash -c "$c" || { echo "before failed: $c"; exit 1; }
done
eval "set -- $args"
env ZIRED_HOST=headless ZIRED_SCRIPT="$script" "${envs[@]+"${envs[@]}"}" \
  timeout 120 "$exe" "$@" > stdout.txt 2> stderr.txt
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
