#!/usr/bin/env bash
# Each program's licence is stated as it is built: a program that holds the
# glyph table (GNU Unifont, GPL-2.0-or-later, compiled in at build time) is
# under GPL-2.0-or-later as a whole, one that holds none under MIT. What the
# programs hold is read from their bytes (holds_glyphs.py); their --version,
# the copyright file, the README, the user's README and the metainfo must
# say the same.
#
#   licences.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
SRC=$(cd "$(dirname "$0")/../.." && pwd)
HERE=$SRC/tests/package
failed=0
wrong() { echo "$1"; failed=1; }

any_holds=0
while read -r path holds; do
  program=$(basename "$path")
  if [ "$holds" = yes ]; then
    any_holds=1
    spdx=GPL-2.0-or-later debian='GPL-2\+'
  else
    spdx=MIT debian=Expat
  fi
  echo "$program: holds the glyphs: $holds, so $spdx"
  env -i "$path" --version | grep -q "^Licence: $spdx" ||
    wrong "$program --version does not say \"Licence: $spdx\": $(env -i "$path" --version | grep Licence)"
  grep -Eq "^  $program +$debian[ :]" "$SRC/debian/copyright" ||
    wrong "debian/copyright does not give $program as $debian"
  for readme in "$SRC/README.md" "$BUILD/packaging/doc/README.md"; do
    grep -Eq "^- \`?$program\`?: $spdx[ ,.]" "$readme" ||
      wrong "$readme does not give $program as $spdx"
  done
done < <(python3 "$HERE/holds_glyphs.py" "$BUILD/generated/glyph_table.cpp" "$BUILD/zired" "$BUILD/ptntool")

license=$(sed -n 's|^ *<project_license>\(.*\)</project_license>$|\1|p' "$SRC/packaging/zired.metainfo.xml")
if [ $any_holds = 1 ]; then
  [[ "$license" == *GPL-2.0-or-later* ]] || wrong "the metainfo's licence $license has no GPL-2.0-or-later"
else
  [ "$license" = MIT ] || wrong "the metainfo's licence is $license, not MIT"
fi
exit $failed
