#!/usr/bin/env bash
# The README's headless example, taken from the README as it stands, runs on
# a copy of the examples and passes its checks.
#
#   readme_example.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
SRC=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/zired-readme.XXXXXX")
trap 'rm -rf "$work"' EXIT
sed -n "/cat > session.zs <<'EOF'/,/^    EOF\$/p" "$SRC/README.md" | sed '1d;$d;s/^    //' > "$work/session.zs"
grep -q '^expect pixel' "$work/session.zs" || { echo "no headless example with a check in the README"; exit 1; }
cp "$SRC"/examples/* "$work"/
cd "$work" && ZIRED_HOST=headless ZIRED_SCRIPT=session.zs "$BUILD/zired" > stdout.txt 2> stderr.txt
status=$?
[ $status = 0 ] || { echo "the example ended with status $status"; cat stderr.txt; exit 1; }
[ -s editor.png ] || { echo "the example took no screenshot"; exit 1; }
exit 0
