# A kill at any moment of a break copy, or of the start that recovers a
# killed session's copy, never leaves a torn NAME.sav: each write of the
# process in turn is cut off by SIGKILL (strace stops it there), and what
# the run leaves must be vodad.sav whole, as a save would write the work, or
# no vodad.sav at all while the recovery copy still holds the work. The same
# on a FAT file system (through FUSE), which has no second names and no
# rename that refuses to replace, where that can be mounted.
#
#   copies_are_never_torn.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
ZIRED=$build/zired
src=$(cd "$(dirname "$0")/../../.." && pwd)
fixtures=$src/tests/fixtures
work=$fixtures/editor/two_colours.ptn
command -v strace > /dev/null || { echo "skipped: strace is not installed"; exit 77; }
strace -f -o /dev/null true 2> /dev/null || { echo "skipped: strace cannot trace here"; exit 77; }

dir=$(mktemp -d "${TMPDIR:-/tmp}/zired-torn.XXXXXX")
trap 'mountpoint -q "$dir/stick" && fusermount -u "$dir/stick"; rm -rf "$dir"' EXIT
cd "$dir"
sed 's/^kill$/break/' "$fixtures/recovery/paint_and_kill.zs" > break.zs
cp "$fixtures/recovery/paint_and_kill.zs" kill.zs
cp "$fixtures/recovery/leave.zs" leave.zs
failed=0
fail() { echo "$1"; failed=1; }

# zired on the save file $save with the script $1, its state in .state; with
# a number as $2, killed at that write of its own.
run() {
  local cut=()
  [ -n "${2:-}" ] && cut=(strace -f -o /dev/null -e trace=write,pwrite64
    -e "inject=write,pwrite64:signal=KILL:when=$2")
  # In a subshell of its own, whose word on the kill goes nowhere.
  (
    XDG_STATE_HOME=$dir/.state ZIRED_HOST=headless ZIRED_SCRIPT=$1 \
      "${cut[@]+"${cut[@]}"}" "$ZIRED" -s"$save" > /dev/null 2>> stderr.txt
    true
  ) 2> /dev/null
}

# What a cut-off run may leave: the whole work as vodad.sav, or none while
# the recovery copy keeps it, which the next start then recovers whole. A
# run killed before its recovery copy was first written loses that second.
holds_the_work() {
  if [ -e "$folder/vodad.sav" ]; then
    cmp -s "$folder/vodad.sav" "$work" ||
      fail "$1: vodad.sav is torn ($(stat -c %s "$folder/vodad.sav") bytes)"
    return
  fi
  ls .state/zired/recovery/*.ptn > /dev/null 2>&1 || return
  run leave.zs
  cmp -s "$folder/vodad.sav" "$work" || fail "$1: the work is not recovered whole"
}

clean() {
  rm -rf .state "$folder"/vodad.* "$folder"/ZIRED-* stderr.txt
}

kills() {
  folder=$1
  save=$folder/vodad.ptn
  # The writes of a whole run, each cut in turn.
  for k in $(seq 1 12); do
    clean
    run break.zs "$k"
    holds_the_work "$folder: a break killed at write $k"
  done
  for k in $(seq 1 12); do
    clean
    run kill.zs
    run leave.zs "$k"
    holds_the_work "$folder: a recovering start killed at write $k"
  done
  clean
}

kills "$dir"
if truncate -s 8M fat.img && mkfs.vfat fat.img > /dev/null 2>&1 && mkdir stick &&
  fusefat -o rw+ fat.img stick > /dev/null 2>&1; then
  kills "$dir/stick"
else
  echo "a FAT file system could not be mounted (fusefat, dosfstools, /dev/fuse): tested here only"
fi
exit $failed
