#!/usr/bin/env bash
# The manual pages as built: groff -ww and man --warnings find nothing to
# say about them, each says every line of its program's --help (they are
# made from it), and each names every option the program takes.
#
#   man_pages.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
SRC=$(cd "$(dirname "$0")/../.." && pwd)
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
# The pages as plain text, without overstrikes; with "wide", in lines too
# long to wrap or hyphenate, and every run of blanks one space.
plain() { LC_ALL=C.UTF-8 groff -man -Tutf8 -P-cbou "$@" 2> /dev/null; }
wide() { plain -rLL=5000n -rHY=0 "$1" | tr -s ' \t\n' '   '; }

# Every line of the help is in the page: an entry's term ("  -l<file>  ...",
# its placeholder in italic) and its text apart; the headings that the page
# replaces by its own (the "@PROGRAM WORDS:" of its source) left out.
for program in zired ptntool; do
  text=$(wide "$BUILD/packaging/man/$program.1")
  headings=$(sed -n "s/^@$program \(.*:\)\$/\1/p" "$SRC/packaging/man/$program.1.in")
  while IFS= read -r line; do
    pieces=()
    if [[ "$line" =~ ^\ \ ([^ ]+( [^ ]+)*)(\ \ +(.*))?$ ]]; then
      term=${BASH_REMATCH[1]}
      pieces=("${term//[<>]/}" "${BASH_REMATCH[4]}")
    else
      while IFS= read -r heading; do
        [ -n "$heading" ] && line=${line#"$heading"}
      done <<< "$headings"
      pieces=("$line")
    fi
    for piece in "${pieces[@]}"; do
      piece=$(tr -s ' ' ' ' <<< "$piece" | sed 's/^ //; s/ $//')
      [ -z "$piece" ] && continue
      grep -qF -- "$piece" <<< "$text" || { echo "$program.1 does not say \"$piece\" of --help"; failed=1; }
    done
  done < <(env -i "$BUILD/$program" --help)
done

text=$(plain "$BUILD/packaging/man/zired.1")
for option in -l -s -p -c -m -g -e -t -i -v -h --help --version FILE.ptn ZIRED_SCALE ZIRED_HOST F11 F12; do
  grep -q -e "$option" <<< "$text" || { echo "zired.1 does not name $option"; failed=1; }
done
text=$(plain "$BUILD/packaging/man/ptntool.1")
for command in info export import png2mag mag2png make-examples --keep-palette --palette --version; do
  grep -q -e "$command" <<< "$text" || { echo "ptntool.1 does not name $command"; failed=1; }
done
exit $failed
