#!/usr/bin/env bash
# scripts/setup on a busy machine. While another process holds dpkg's lock,
# set-up with one package missing says once that it waits and installs the
# package when the lock is let go; held for longer than it waits
# (APT_LOCK_WAIT), it gives up with a line that says why.
#
# The missing package is one of set-up's that was installed by hand: a
# dpkg-query of the test's own says it is not there, so apt "installs" it
# without changing anything, not even its mark. The lock is held as apt
# holds it (fcntl), by a process of the test's own that lets it go when told
# to, when the test ends, or after 90 s whatever happens; the test never
# stops an apt it started.
#
#   setup_waits.sh
set -u
SRC=$(cd "$(dirname "$0")/../.." && pwd)
skip() { echo "$1: not tested"; exit 77; }
[ "$(id -u)" = 0 ] || skip "not root, so dpkg's lock cannot be taken"
for tool in apt-get apt-mark dpkg-query python3; do
  command -v "$tool" > /dev/null || skip "no $tool"
done
lock=/var/lib/dpkg/lock-frontend
[ -e "$lock" ] || skip "no $lock"
package=""
for p in unifont pkg-config xdotool cmake; do
  if grep -qw -- "$p" "$SRC/scripts/setup" && apt-mark showmanual | grep -qx -- "$p"; then
    package=$p
    break
  fi
done
[ -n "$package" ] || skip "none of set-up's packages was installed by hand"

work=$(mktemp -d "${TMPDIR:-/tmp}/zired-lock.XXXXXX")
holder=""
finish() {
  [ -n "$holder" ] && kill "$holder" 2> /dev/null
  wait
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "$1"
  for f in out.txt err.txt; do [ -f "$work/$f" ] && { echo "--- $f"; cat "$work/$f"; }; done
  exit 1
}

mkdir "$work/bin"
cat > "$work/bin/dpkg-query" << QUERY
#!/bin/sh
for word; do [ "\$word" = "$package" ] && exit 1; done
exec /usr/bin/dpkg-query "\$@"
QUERY
chmod +x "$work/bin/dpkg-query"

python3 - "$lock" "$work/let-go" > "$work/holder.txt" << 'HOLD' &
import fcntl, os, sys, time
lock, let_go = sys.argv[1:3]
fd = os.open(lock, os.O_RDWR)
try:
    fcntl.lockf(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
except OSError:
    print("busy", flush=True)
    sys.exit(0)
print("held", flush=True)
end = time.time() + 90
while time.time() < end and not os.path.exists(let_go):
    time.sleep(0.1)
HOLD
holder=$!
for _ in $(seq 100); do [ -s "$work/holder.txt" ] && break; sleep 0.1; done
case "$(cat "$work/holder.txt")" in
  held) ;;
  busy) skip "another package manager is at work" ;;
  *) fail "the lock was not taken" ;;
esac

setup() { (cd "$SRC" && env PATH="$work/bin:$PATH" "$@" scripts/setup > "$work/out.txt" 2> "$work/err.txt"); }
waits() { grep -c "^Waiting for another package manager to finish" "$work/err.txt"; }

# Held for longer than set-up waits.
setup APT_LOCK_WAIT=3 && fail "set-up did not fail with the lock held"
[ "$(waits)" = 1 ] || fail "set-up did not say once that it waits"
grep -q "^Gave up after 3 seconds of waiting for another package manager (Could not get lock .*held by process $holder .*). Run this again when it has finished.$" \
  "$work/err.txt" || fail "set-up did not say why it gave up"

# Let go while set-up waits.
setup & setup_pid=$!
for _ in $(seq 1200); do
  [ "$(waits)" = 0 ] || break
  kill -0 $setup_pid 2> /dev/null || break
  sleep 0.1
done
touch "$work/let-go"
wait $setup_pid || fail "set-up failed once the lock was let go"
[ "$(waits)" = 1 ] || fail "set-up did not say once that it waits"
grep -qx "Installing: $package" "$work/out.txt" || fail "set-up did not install $package"
exit 0
