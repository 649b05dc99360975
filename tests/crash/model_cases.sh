#!/usr/bin/env bash
# The two models of crash_states on small programs of known faults: each
# case is a few file-system calls (made by python3) on a folder that holds
# old.txt (two blocks of "o") and copy.txt (two blocks of "n", the new
# text, as a recovery copy holds it), a rule, and what each model must find
# (hold: every state holds the rule; break: some state breaks it). A file
# read through a command stands for a disk image read through the tool that
# reads a file out of it.
#
#   model_cases.sh BUILD_DIR
#
# Exits with 77 (skipped) where strace or python3 is missing or strace may
# not trace.
set -u
BUILD=$(cd "$1" && pwd)
command -v strace > /dev/null || { echo "skipped: strace is not installed"; exit 77; }
command -v python3 > /dev/null || { echo "skipped: python3 is not installed"; exit 77; }
strace -o /dev/null true 2> /dev/null || { echo "skipped: strace may not trace here"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/zired-crash-model.XXXXXX")
trap 'rm -rf "$work"' EXIT
work=$(cd "$work" && pwd -P)

# What the programs share: new, the new text; put(name, flags), which opens
# the name and writes it; sync_folder(), which fsyncs the folder.
preamble='import os
new = b"n" * 8192
def put(name, flags=os.O_WRONLY | os.O_CREAT | os.O_TRUNC, sync=True):
    fd = os.open(name, flags, 0o644)
    os.write(fd, new)
    if sync: os.fsync(fd)
    os.close(fd)
def sync_folder():
    fd = os.open(".", os.O_RDONLY | os.O_DIRECTORY)
    os.fsync(fd)
    os.close(fd)
'

# name | program | rule | weak | ext4
cases=(
  'a rename over the file before its data is on the disk
  |put("t", sync=False); os.rename("t", "old.txt"); sync_folder()
  |file old.txt before:old.txt after:old.txt|break|hold'
  'a rename to a new name before its data is on the disk
  |put("t", sync=False); os.rename("t", "fresh.txt"); sync_folder()
  |file fresh.txt absent after:fresh.txt|break|break'
  'a rename of a file on the disk
  |put("t"); os.rename("t", "old.txt")
  |file old.txt before:old.txt after:old.txt|hold|hold'
  'a copy removed before the rename that replaces it is on the disk
  |put("t"); os.rename("t", "old.txt"); os.unlink("copy.txt"); sync_folder()
  |kept old.txt,copy.txt before:copy.txt|break|hold'
  'a copy removed once the rename is on the disk
  |put("t"); os.rename("t", "old.txt"); sync_folder(); os.unlink("copy.txt"); sync_folder()
  |kept old.txt,copy.txt before:copy.txt|hold|hold'
  'a file written over in place
  |put("old.txt", os.O_WRONLY)
  |file old.txt before:old.txt after:old.txt|break|break'
  'a file written over in place after its copy is on the disk
  |put("old.txt", os.O_WRONLY)
  |kept old.txt,copy.txt before:copy.txt after:old.txt|hold|hold'
  'a file written over in place, read whole through a command
  |put("old.txt", os.O_WRONLY)
  |inside old.txt before:old.txt after:old.txt : cat|break|break'
  'its last block alone, read through a command
  |put("old.txt", os.O_WRONLY)
  |inside old.txt before:old.txt after:old.txt : tail -c 4096|hold|hold'
)

failed=0
for c in "${cases[@]}"; do
  IFS='|' read -r name program rule weak ext4 <<< "$(tr '\n' ' ' <<< "$c")"
  name=$(echo $name) weak=$(echo $weak) ext4=$(echo $ext4)
  rm -rf "$work/root" "$work/before"
  mkdir "$work/root"
  head -c 8192 /dev/zero | tr '\0' o > "$work/root/old.txt"
  head -c 8192 /dev/zero | tr '\0' n > "$work/root/copy.txt"
  cp -a "$work/root" "$work/before"
  echo "$rule" > "$work/rules"
  (cd "$work/root" && strace -f -qq -xx -y -s 1048576 -e signal=none \
    -e trace=%file,%desc,fsync,fdatasync,sync,syncfs,clone,clone3,fork,vfork \
    -o "$work/recording" python3 -c "$preamble$(echo $program)")
  "$BUILD/tests/tools/crash_states" "$work/root" "$work/before" "$work/recording" "$work/rules" \
    > "$work/report" 2>&1
  found_weak=$(grep -q '^  weak model: .*, all hold$' "$work/report" && echo hold || echo break)
  found_ext4=$(grep -q '^  ext4 .*, all hold$' "$work/report" && echo hold || echo break)
  grep -q 'crash_states: ' "$work/report" && found_weak=error found_ext4=error
  if [ "$found_weak $found_ext4" != "$weak $ext4" ]; then
    echo "$name: the weak model finds $found_weak, ext4 $found_ext4; expected $weak, $ext4"
    sed 's/^/  /' "$work/report"
    failed=1
  fi
done
exit $failed
