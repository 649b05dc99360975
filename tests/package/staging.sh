#!/usr/bin/env bash
# Installs the build into a staging root (DESTDIR, prefix /usr) and uses it
# from there: exactly the files of installed_files.txt, an installed editor
# that edits and saves headless, ptntool on the installed examples, and the
# menu entry and metainfo as Debian's validators see them.
#
#   staging.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
HERE=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/zired-stage.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "$1"; exit 1; }

DESTDIR=$work/root cmake --install "$BUILD" --prefix /usr > "$work/install.txt" ||
  { cat "$work/install.txt"; fail "the install failed"; }
(cd "$work/root" && find . -type f -o -type l | sed 's|^\./||' | sort) > "$work/files.txt"
app_id=$(sed -n 's/^ZIRED_APP_ID:[A-Z]*=//p' "$BUILD/CMakeCache.txt")
diff -u <(sed "s/@APP_ID@/$app_id/" "$HERE/installed_files.txt") "$work/files.txt" ||
  fail "the installed files differ from the list"
usr=$work/root/usr

# A session with the installed editor on a copy of the installed examples.
mkdir "$work/session" && cp "$usr"/share/zired/examples/* "$work/session"/
cat > "$work/session.zs" <<'SCRIPT'
wait 100
key enter
wait 1500
click left 35 25
wait 20
expect pixel 37 25 7
key esc
key enter
key enter
wait 20
click left 300 380
SCRIPT
(cd "$work/session" && ZIRED_HOST=headless ZIRED_SCRIPT=../session.zs "$usr/bin/zired" \
  > stdout.txt 2> stderr.txt) || { cat "$work/session/stderr.txt"; fail "the installed editor failed"; }
[ -s "$work/session/stderr.txt" ] && { cat "$work/session/stderr.txt"; fail "the editor wrote to stderr"; }
cmp -s "$work/session/vodad.bak" "$usr/share/zired/examples/vodad.ptn" || fail "no backup of the example"
cmp -s "$work/session/vodad.ptn" "$usr/share/zired/examples/vodad.ptn" && fail "the session saved nothing"
"$usr/bin/ptntool" info "$work/session/vodad.ptn" --strict > "$work/info.txt" ||
  { cat "$work/info.txt"; fail "ptntool info refused the saved file"; }
"$usr/bin/ptntool" info "$usr/share/zired/examples/demo.ptn" --strict > /dev/null ||
  fail "ptntool info refused the installed example"

# The validators of the freedesktop files, when Debian's packages are there.
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$usr"/share/applications/*.desktop || fail "desktop-file-validate failed"
  grep -qx "Exec=/usr/libexec/zired/zired-desktop %f" "$usr"/share/applications/*.desktop ||
    fail "the menu entry does not run the installed launcher"
else
  echo "desktop-file-validate is not installed (scripts/setup installs it): not checked"
fi
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$usr"/share/metainfo/*.metainfo.xml || fail "appstreamcli validate failed"
else
  echo "appstreamcli is not installed (scripts/setup installs it): not checked"
fi
if command -v update-mime-database > /dev/null; then
  mkdir -p "$work/mime/packages" && cp "$usr/share/mime/packages/zired.xml" "$work/mime/packages/"
  XDG_DATA_DIRS=$work XDG_DATA_HOME=$work update-mime-database "$work/mime" 2>&1 | grep . &&
    fail "update-mime-database complained"
  grep -q "application/x-zired-pattern" "$work/mime/globs2" || fail "the .ptn type is not registered"
  # By name only: a pattern set in a file of another name is not the editor's.
  grep -q "application/x-zired-pattern" "$work/mime/magic" && fail "the .ptn type is matched by content"
fi
exit 0
