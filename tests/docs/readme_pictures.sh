#!/usr/bin/env bash
# The README's pictures are the program's: drawn again from a fresh headless
# screenshot, they are the committed ones, byte for byte. When the editor
# screen changes on purpose, run scripts/readme-pictures and commit docs/.
#
#   readme_pictures.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
SRC=$(cd "$(dirname "$0")/../.." && pwd)
[ -r /usr/share/unifont/unifont.hex ] || { echo "unifont is not installed"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/zired-docs.XXXXXX")
trap 'rm -rf "$work"' EXIT
python3 "$SRC/scripts/readme-pictures" "$BUILD" "$work" || exit 1
failed=0
for f in "$work"/*.png; do
  name=$(basename "$f")
  cmp -s "$f" "$SRC/docs/$name" || { echo "docs/$name is not what the program shows now"; failed=1; }
done
[ "$(ls "$work" | wc -l)" = "$(ls "$SRC"/docs/*.png | wc -l)" ] || { echo "docs/ holds other pictures"; failed=1; }
# Every tool's hover text, as the program holds it, is in the README's
# table, the English one beside the Japanese.
for lang in ja en; do
  "$BUILD/tests/tools/program_texts" $lang | sed -n 's/^hover_[a-z_]*\t//p' > "$work/$lang.txt"
done
[ "$(wc -l < "$work/ja.txt")" = 16 ] || { echo "the tool texts were not found"; exit 1; }
while IFS=$'\t' read -r ja en; do
  grep -qF "| $ja | $en |" "$SRC/README.md" || { echo "the README's tool table lacks \"$ja | $en\""; failed=1; }
done < <(paste "$work/ja.txt" "$work/en.txt")
exit $failed
