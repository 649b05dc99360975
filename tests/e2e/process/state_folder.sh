# The state folder that keeps the recovery copies is checked from its root
# down, and where no copy can be kept there, standard error says so once, in
# one line, with where and why: a crash would now lose the work. Each case
# below is a session with two changes a second and more apart (so two
# copies that cannot be kept), killed at the end. A link is never followed,
# and a state folder made new has its entries on the disk.
#
#   state_folder.sh BUILD_DIR
set -u
ZIRED=$(cd "$1" && pwd)/zired
dir=$(mktemp -d "${TMPDIR:-/tmp}/zired-state.XXXXXX")
trap 'mountpoint -q "$dir/case/state" && umount -l "$dir/case/state"; rm -rf "$dir"' EXIT
chmod 755 "$dir"
cd "$dir"
failed=0
fail() { echo "$1"; failed=1; }
printf 'key enter\nwait 1500\nclick left 195 195\nwait 1100\nclick left 205 195\nwait 1100\nkill\n' \
  > paint.zs
as_nobody=()
if [ "$(id -u)" = 0 ] && command -v setpriv > /dev/null && id nobody > /dev/null 2>&1; then
  as_nobody=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
fi

# name | the state root | what is there before | who runs it (root, nobody) | why
cases=(
  "a file|case/state|touch case/state|me|Not a directory"
  "a device|/dev/null||me|Not a directory"
  "zired/ a file|case/state|mkdir -p case/state && touch case/state/zired|me|Not a directory"
  "zired/ another user's|case/state|mkdir -p case/state/zired && chown nobody case/state/zired|root|it is another user's"
  "zired/ open to others|case/state|mkdir -p case/state/zired/recovery && chmod 777 case/state/zired|me|other users may write to it"
  "the state root open to others|case/state|mkdir -p case/state && chmod 777 case/state|me|other users may write to it"
  "recovery/ a link|case/state|mkdir -p case/state/zired case/elsewhere && ln -s ../../elsewhere case/state/zired/recovery|me|it is a link"
  "the state root unwritable|case/state|mkdir -p case/state && chown -R nobody case && chmod 500 case/state|nobody|Permission denied"
  "full|case/state|mkdir -p case/state && mount -t tmpfs -o size=16k tmpfs case/state && mkdir -p case/state/zired/recovery && { head -c 1M /dev/zero > case/state/fill; true; }|root|No space left on device"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name root setup who why <<< "$c"
  rm -rf case
  mkdir case
  runner=()
  if [ "$who" != me ]; then
    if [ "$(id -u)" != 0 ] || { [ "$who" = nobody ] && [ ${#as_nobody[@]} = 0 ]; }; then
      echo "skipped ($name): needs root"
      continue
    fi
    [ "$who" = nobody ] && runner=("${as_nobody[@]}") && chown nobody case
  fi
  if ! bash -c "$setup" > /dev/null 2>&1; then
    echo "skipped ($name): cannot be set up here"
    continue
  fi
  case $root in /*) ;; *) root=$dir/$root ;; esac
  (
    cd case
    XDG_STATE_HOME=$root ZIRED_HOST=headless ZIRED_SCRIPT=../paint.zs \
      "${runner[@]+"${runner[@]}"}" "$ZIRED" > /dev/null 2> ../stderr.txt
    true
  ) 2> /dev/null
  line="zired: .* / no recovery copy can be kept in $root/zired/recovery ($why): a crash would now lose the unsaved work"
  if ! grep -qx -- "$line" stderr.txt || [ "$(wc -l < stderr.txt)" != 1 ]; then
    fail "$name: standard error is not the one line that says why no copy is kept:"
    cat stderr.txt
  fi
  [ -d case/elsewhere ] && [ -n "$(ls -A case/elsewhere)" ] && fail "$name: the copy went through the link"
  mountpoint -q case/state && umount -l case/state
done

# A state folder made new: each folder's entry is on the disk (its parent
# flushed) before the copy is written into it.
rm -rf case
mkdir case
if strace -f -o /dev/null true 2> /dev/null; then
  (
    cd case
    XDG_STATE_HOME=$dir/case/new/state ZIRED_HOST=headless ZIRED_SCRIPT=../paint.zs \
      strace -f -y -o ../trace.txt -e trace=mkdir,mkdirat,fsync,rename,renameat "$ZIRED" > /dev/null 2>&1
    true
  ) 2> /dev/null
  awk '
    # mkdir("/a/b", ...) = 0, or mkdirat(3</a>, "b", ...) = 0: /a waits for a flush.
    / = 0$/ && /mkdir\("/ { p = $0; sub(/.*mkdir\("/, "", p); sub(/".*/, "", p); sub(/\/[^\/]*$/, "", p); due[p] = 1 }
    / = 0$/ && /mkdirat\(/ { p = $0; sub(/.*mkdirat\([0-9]+</, "", p); sub(/>.*/, "", p); due[p] = 1 }
    /fsync\(/ { p = $0; sub(/.*fsync\([0-9]+</, "", p); sub(/>.*/, "", p); delete due[p] }
    /rename(at)?\(/ { for (p in due) { print "the entry made in " p " was not on the disk before the copy"; bad = 1 } exit }
    END { exit bad }
  ' trace.txt || failed=1
  [ -d case/new/state/zired/recovery ] || fail "the new state folder was not made"
else
  echo "strace cannot trace here: a new state folder's flushes are not checked"
fi
exit $failed
