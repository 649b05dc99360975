# What the headless host takes as a script, and how a script's output may
# fail. Only a regular file of at most 16 MB is a script: a directory, a FIFO
# or a device is refused with status 2 at once, neither played as an empty
# script nor waited on nor read for ever. Glides are played as they come, so
# ten hours of them take no more memory than a second. A shot or dump that
# cannot be written fails the run with status 4 and the rest is not played.
#
#   script_files.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
ZIRED=$BUILD/zired
dir=$(mktemp -d "${TMPDIR:-/tmp}/zired-scripts.XXXXXX")
trap 'rm -rf "$dir"' EXIT
cd "$dir"
failed=0
fail() { echo "$1"; failed=1; }

# A gigabyte is far more than any script needs. The sanitizers' shadow
# memory defeats an address-space limit; their own limit on resident memory
# serves instead.
limit_mb=1000
if grep -qs '^ZIRED_SANITIZE:BOOL=ON' "$BUILD/CMakeCache.txt"; then
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}hard_rss_limit_mb=$limit_mb
  cap=""
else
  cap="ulimit -v $((limit_mb * 1024));"
fi

# run SCRIPT EXPECTED_STATUS EXPECTED_STDERR: one run of the editor.
run() {
  rm -f stdout.txt stderr.txt
  bash -c "$cap exec timeout 20 env ZIRED_HOST=headless ZIRED_SCRIPT='$1' '$ZIRED'" \
    > stdout.txt 2> stderr.txt < /dev/null
  local status=$?
  [ "$status" = "$2" ] || fail "$1: exit status $status, expected $2: $(head -c 300 stderr.txt)"
  if [ -n "$3" ]; then
    printf '%s\n' "$3" | cmp -s - stderr.txt || fail "$1: stderr was: $(head -c 300 stderr.txt)"
  fi
}

mkdir folder
mkfifo pipe
run folder 2 "スクリプトがふつうのファイルではありません / the script folder is not a regular file"
run pipe 2 "スクリプトがふつうのファイルではありません / the script pipe is not a regular file"
run /dev/zero 2 "スクリプトがふつうのファイルではありません / the script /dev/zero is not a regular file"
run missing.zs 2 "スクリプトが読めません / cannot read the script missing.zs"

# Esc at the start-up confirmation ends the program; ten hours of glides
# follow, which would be played if it had not.
{
  printf 'wait 100\nkey esc\n'
  for i in $(seq 1 300); do printf 'glide 0 0 60000\nglide 639 399 60000\n'; done
} > glides.zs
run glides.zs 1 ""

# 16 MB is taken, a byte more is not: lines of comments make up the size.
{
  printf 'wait 100\nkey esc\n'
  yes "#$(printf '%.0s-' $(seq 1 99))" | head -c $((16 * 1024 * 1024 - 17))
} > largest.zs
[ "$(stat -c %s largest.zs)" = $((16 * 1024 * 1024)) ] || fail "largest.zs is not 16 MB"
run largest.zs 1 ""
{ cat largest.zs; printf '#\n'; } > too_large.zs
run too_large.zs 2 "スクリプトが大きすぎます / the script too_large.zs is larger than 16 MB"

dumps=(
  "shot folder/none/screen.png"
  "shot /dev/full"
  "indices folder/none/screen.pgm"
  "indices /dev/full"
  "text folder/none/screen.txt"
  "text /dev/full"
)
for d in "${dumps[@]}"; do
  printf 'wait 100\n%s\ntext after.txt\n' "$d" > dump.zs
  rm -f after.txt
  run dump.zs 4 "script line 2: 書き出せません / cannot write ${d#* }"
  [ ! -e after.txt ] || fail "$d: the script went on after the failed dump"
done
exit $failed
