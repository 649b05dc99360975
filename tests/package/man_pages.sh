#!/usr/bin/env bash
# The manual pages as built: groff -ww and man --warnings find nothing to
# say about them, and each names every option the program takes.
#
#   man_pages.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
command -v groff > /dev/null || { echo "groff is not installed (scripts/setup installs it)"; exit 77; }
failed=0
for page in "$BUILD"/packaging/man/zired.1 "$BUILD"/packaging/man/ptntool.1; do
  said=$(LC_ALL=C.UTF-8 groff -ww -man -z -Tutf8 "$page" 2>&1)
  if command -v man > /dev/null; then
    said+=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 > /dev/null)
  fi
  if [ -n "$said" ]; then
    echo "$(basename "$page"):"
    echo "$said"
    failed=1
  fi
done
# The pages as plain text, without overstrikes.
plain() { LC_ALL=C.UTF-8 groff -man -Tutf8 -P-cbou "$1" 2> /dev/null; }
text=$(plain "$BUILD/packaging/man/zired.1")
for option in -l -s -p -c -m -g -e -t -i -v -h --help --version FILE.ptn ZIRED_SCALE ZIRED_HOST F11 F12; do
  grep -q -e "$option" <<< "$text" || { echo "zired.1 does not name $option"; failed=1; }
done
text=$(plain "$BUILD/packaging/man/ptntool.1")
for command in info export import png2mag mag2png make-examples --version; do
  grep -q -e "$command" <<< "$text" || { echo "ptntool.1 does not name $command"; failed=1; }
done
exit $failed
