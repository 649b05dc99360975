#!/usr/bin/env bash
# The Windows zip on its own: unpacked into an empty folder, it holds the
# programs (zired-english.exe starting the editor in English), the example set, README.txt and the licences, README.txt names
# every file of the zip, the programs need no DLL but Windows' own and are
# built for ASLR and DEP (hardened.sh), and a headless session run there from
# nothing but its contents starts with the splash and intro on the examples,
# paints, saves vodad.ptn with its backup and leaves; ptntool then reads the
# result.
#
#   zip_session.sh ZIP GLYPH_TABLE
#
# GLYPH_TABLE is the glyph table as the cross build generated it.
#
# The programs run through ZIRED_EMULATOR (Wine).
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
zip=$1
glyph_table=$2
dir=$(mktemp -d "${TMPDIR:-/tmp}/zired-zip.XXXXXX")
trap 'rm -rf "$dir"' EXIT
fail() {
  echo "$1"
  for f in stdout.txt stderr.txt; do [ -f "$dir/$f" ] && { echo "--- $f"; cat "$dir/$f"; }; done
  exit 1
}
[ -f "$zip" ] || fail "no zip at $zip (scripts/build-windows makes it)"
cd "$dir" && unzip -q "$zip" || fail "cannot unpack $zip"

expected="README.txt demo.ptn licences/GPL-2.txt licences/SDL2.txt licences/ZireD.txt
licences/libpng.txt licences/unifont.txt licences/zlib.txt ptntool.exe rokum.mag vodad.efs
vodad.ptn zired.exe zired-english.exe zired.mag"
for f in $expected; do [ -f "$f" ] || fail "the zip has no $f"; done
# Text for Windows: every line of README.txt and the licences ends in CR LF.
for f in README.txt licences/*.txt; do
  if grep -q -v $'\r$' "$f"; then fail "$f has a line without CR LF"; fi
done
# One .exe each, with only the system's DLLs.
for exe in zired.exe zired-english.exe ptntool.exe; do
  dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z')
  for dll in $dlls; do
    case "$dll" in
      kernel32.dll | user32.dll | gdi32.dll | winmm.dll | imm32.dll | ole32.dll | oleaut32.dll | \
        version.dll | setupapi.dll | shell32.dll | advapi32.dll | msvcrt.dll | cfgmgr32.dll) ;;
      *) fail "$exe needs $dll" ;;
    esac
  done
done
bash "$HERE/hardened.sh" zired.exe zired-english.exe ptntool.exe || fail "the programs are not hardened"
# README.txt names the version that the programs say they are.
version=$("$ZIRED_EMULATOR" ./ptntool.exe --version | tr -d '\r' | sed -n 's/^ptntool (zired) //p')
[ -n "$version" ] || fail "ptntool.exe --version names no version"
grep -qx "Version $version.$(printf '\r')" README.txt || fail "README.txt does not name the version $version"
"$ZIRED_EMULATOR" ./zired.exe --version | grep -q "^zired $version" || fail "zired.exe is not version $version"
# Each program's licence, in README.txt and its --version, is that of what
# it holds: GPL-2.0-or-later with the glyph table, MIT without.
while read -r exe holds; do
  spdx=MIT
  [ "$holds" = yes ] && spdx=GPL-2.0-or-later
  grep -q "^- $exe: $spdx[ ,.;]" README.txt || fail "README.txt does not give $exe as $spdx"
  said=$("$ZIRED_EMULATOR" "./$exe" --version 2>&1)
  grep -q "^Licence: $spdx" <<< "$said" || fail "$exe --version does not say $spdx: $said"
done < <(python3 "$HERE/../package/holds_glyphs.py" "$glyph_table" zired.exe ptntool.exe)
# The list of what the folder holds: a line "  NAME  what it is" for each
# file, and one for the licences' folder, each of whose files is named as
# licences\NAME.
for f in $(ls -p | sed 's|/$|\\|'); do
  grep -qF "  $f " README.txt || fail "README.txt does not list $f"
done
for f in licences/*; do
  grep -qF "${f//\//\\}" README.txt || fail "README.txt does not name $f"
done
# Paths longer than 260 characters are taken where Windows allows them.
for exe in zired.exe ptntool.exe; do
  grep -aq '<longPathAware xmlns="[^"]*">true</longPathAware>' "$exe" ||
    fail "$exe does not declare itself long path aware"
done
cp vodad.ptn original.ptn
# zired-english.exe starts the editor beside it in English.
printf 'wait 100\ntext summary.txt\nkey esc\n' > look.zs
env ZIRED_HOST=headless ZIRED_SCRIPT=look.zs timeout 60 "$ZIRED_EMULATOR" ./zired-english.exe \
  > stdout.txt 2> stderr.txt
[ $? = 1 ] || fail "zired-english.exe did not end as Esc at the summary ends the editor"
grep -qx "Patterns from        : vodad.ptn" summary.txt || fail "zired-english.exe is not in English"
rm look.zs summary.txt

cat > session.zs <<'ZS'
wait 100
expect text 2 24 vodad.ptn
key enter
# The splash and the intro, then the editor.
wait 12000
click left 105 25
expect pixel 105 25 7
key esc
key enter
key enter
wait 20
expect text 24 14 vodad.ptnに記録しました（何か押してね）
click left 300 380
ZS
env ZIRED_HOST=headless ZIRED_SCRIPT=session.zs timeout 120 "$ZIRED_EMULATOR" ./zired.exe -e -t \
  > stdout.txt 2> stderr.txt || fail "the session ended with status $?"
cmp -s vodad.bak original.ptn || fail "vodad.bak is not the vodad.ptn of the zip"
! cmp -s vodad.ptn original.ptn || fail "vodad.ptn was not saved"
"$ZIRED_EMULATOR" ./ptntool.exe info vodad.ptn --strict > info.txt 2>&1 || fail "ptntool cannot read the saved file: $(cat info.txt)"
grep -qx "characters: 27" info.txt || fail "ptntool reads $(grep characters info.txt)"
exit 0
