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
# Every tool's hover text, as the program holds it, is in the README's table.
sed -n '/tool_text_texts\[tool_text_count\] = {/,/^};/p' "$SRC/editor/tool_table.cpp" | sed -n 's/^ *"\(.*\)",$/\1/p' > "$work/texts.txt"
[ "$(wc -l < "$work/texts.txt")" = 16 ] || { echo "the tool texts were not found"; exit 1; }
while IFS= read -r text; do
  grep -qF "| $text |" "$SRC/README.md" || { echo "the README's tool table lacks \"$text\""; failed=1; }
done < "$work/texts.txt"
exit $failed
