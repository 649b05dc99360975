#!/usr/bin/env bash
# The tarball as the README tells to install and remove it, its commands run
# as they stand (without sudo), in a mount namespace of the test's own whose
# /usr/local is a fresh one laid out as an older Debian system has it: its
# folders 2775 root:staff, man a link to share/man. After the install and
# the refresh, .ptn files are of the editor's type and open with its menu
# entry, and the folders that were there keep their owner, mode and time;
# after the removal, /usr/local is as it was before, entry for entry
# (names, kinds, modes, owners, links and contents).
#
#   tarball.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
SRC=$(cd "$(dirname "$0")/../.." && pwd)
skip() { echo "$1: not tested"; exit 77; }
if [ -z "${ZIRED_TARBALL_NAMESPACE:-}" ]; then
  [ "$(id -u)" = 0 ] || skip "not root, so no /usr/local of the test's own can be mounted"
  for tool in unshare update-mime-database update-desktop-database; do
    command -v "$tool" > /dev/null || skip "$tool is not installed (scripts/setup installs it)"
  done
  ZIRED_TARBALL_NAMESPACE=1 exec unshare --mount --propagation private bash "$0" "$@"
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/zired-tarball.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "$1"; exit 1; }
mount -t tmpfs -o mode=2775,gid=50 zired-usr-local /usr/local || skip "cannot mount a tmpfs on /usr/local"

(cd "$work" && cpack -G TGZ --config "$BUILD/CPackConfig.cmake" -B "$work/dist" > cpack.txt 2>&1) ||
  { cat "$work/cpack.txt"; fail "CPack made no tarball"; }
tarball=$(ls "$work"/dist/zired-*-Linux.tar.gz)

for d in bin etc games include lib sbin share share/man src; do
  mkdir -p "/usr/local/$d"
done
ln -s share/man /usr/local/man
chown -R root:staff /usr/local
find /usr/local -type d -exec chmod 2775 {} +
# Every entry below /usr and /usr/local, with what must not change.
listing() {
  find /usr/local -printf '%p %y %m %u:%g %l\n' | sort
  stat -c '%n %a %U:%G %Y' /usr /usr/local /usr/local/share /usr/local/bin
  find /usr/local -type f -exec sha256sum {} + | sort
}
listing > "$work/before.txt"

# The README's commands of the block after the line that matches $1, with
# the tarball for FILE and without sudo.
run_block() {
  local commands
  commands=$(awk -v start="$1" '
    index($0, start) { found = 1; next }
    found && /^    / { print substr($0, 5); taken = 1; next }
    taken { exit }' "$SRC/README.md" | sed -e 's/sudo //g' -e "s|FILE|$tarball|g")
  [ -n "$commands" ] || fail "the README has no commands after \"$1\""
  (cd "$work" && bash -e -o pipefail -c "$commands") || fail "the README's commands after \"$1\" failed"
}

run_block "To install it, note the folders"
share=/usr/local/share
grep -q '^[0-9]*:application/x-zired-pattern:\*\.ptn$' "$share/mime/globs2" ||
  fail "after the refresh, .ptn is not the editor's type"
grep -q "^application/x-zired-pattern=$(sed -n 's/^ZIRED_APP_ID:[A-Z]*=//p' "$BUILD/CMakeCache.txt").desktop;\$" \
  "$share/applications/mimeinfo.cache" || fail "after the refresh, the menu entry does not open .ptn files"
for d in /usr/local /usr/local/share /usr/local/bin /usr/local/share/man; do
  [ "$(stat -c '%a %U:%G' "$d")" = "2775 root:staff" ] || fail "the install changed $d: $(stat -c '%a %U:%G' "$d")"
done
[ -x /usr/local/bin/zired ] && [ -x /usr/local/libexec/zired/zired-desktop ] || fail "the programs are not installed"

run_block "To remove exactly what it added"
listing > "$work/after.txt"
# A folder's time changes as its entries come and go; all else stays.
diff <(sed 's/ [0-9]*$//' "$work/before.txt") <(sed 's/ [0-9]*$//' "$work/after.txt") ||
  fail "after the removal, /usr/local is not as it was"
exit 0
