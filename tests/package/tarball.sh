#!/usr/bin/env bash
# The tarball as the README tells to use it, in a root of the test's own:
# unpacked, and the README's refresh run, .ptn files are of the editor's
# type and open with its menu entry; the README's removal then leaves
# nothing of it, only the databases that the refresh keeps.
#
#   tarball.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
SRC=$(cd "$(dirname "$0")/../.." && pwd)
for tool in update-mime-database update-desktop-database; do
  command -v "$tool" > /dev/null || { echo "$tool is not installed (scripts/setup installs it)"; exit 77; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/zired-tarball.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "$1"; exit 1; }

(cd "$work" && cpack -G TGZ --config "$BUILD/CPackConfig.cmake" -B "$work/dist" > cpack.txt 2>&1) ||
  { cat "$work/cpack.txt"; fail "CPack made no tarball"; }
tarball=$(ls "$work"/dist/zired-*-Linux.tar.gz)
root=$work/root
mkdir "$root"

# The README's commands of the block after the line that matches $1, on the
# test's root: its paths under $root, the tarball for FILE, no sudo.
readme_block() {
  awk -v start="$1" '
    index($0, start) { found = 1; next }
    found && /^    / { print substr($0, 5); taken = 1; next }
    taken { exit }' "$SRC/README.md" |
    sed -e 's/sudo //g' -e "s|-C /\$|-C $root|" -e "s#sed 's|^|/|'#sed 's|^|$root/|'#" \
      -e "s| /usr/local/| $root/usr/local/|g" -e "s|FILE|$tarball|g"
}
run_block() {
  local commands
  commands=$(readme_block "$1")
  [ -n "$commands" ] || fail "the README has no commands after \"$1\""
  (cd "$work" && XDG_DATA_DIRS=$root/usr/local/share bash -e -o pipefail -c "$commands") || fail "the README's commands after \"$1\" failed"
}

tar -xzf "$tarball" -C "$root" || fail "cannot unpack the tarball"
run_block "refresh the desktop's file types and menu"
share=$root/usr/local/share
grep -q '^[0-9]*:application/x-zired-pattern:\*\.ptn$' "$share/mime/globs2" ||
  fail "after the refresh, .ptn is not the editor's type"
grep -q '^application/x-zired-pattern=local.zired.ZireD.desktop;$' "$share/applications/mimeinfo.cache" ||
  fail "after the refresh, the menu entry does not open .ptn files"

run_block "To remove what the tarball installed"
left=$(cd "$root" && find . -mindepth 1 \( -type f -o -type l \) | sed 's|^\./||' |
  grep -v -e '^usr/local/share/mime/' -e '^usr/local/share/applications/mimeinfo.cache$')
[ -z "$left" ] || fail "the removal left: $(echo $left)"
[ -z "$(cd "$root" && find . -name '*zired*')" ] || fail "the removal left: $(cd "$root" && find . -name '*zired*')"
grep -q 'ptn' "$share/mime/globs2" && fail "after the removal, .ptn is still the editor's type"
exit 0
