# --version names the release and ends with status 0; so does ptntool's.
# The licence it names is that of the program as a whole, GPL-2.0-or-later
# for the glyphs it holds, as the metainfo and the README say too.
#! args: -i --version -x
#! check: grep -qx 'zired [0-9][0-9.]*' stdout.txt
#! check: test "$(head -1 stdout.txt)" = "$("$PTNTOOL" --version | head -1 | sed 's/^ptntool (zired)/zired/')"
#! check: grep -q '^Licence: GPL-2.0-or-later for this program as a whole' stdout.txt && grep -q 'MIT licence' stdout.txt
#! check: grep -qx '  <project_license>MIT AND GPL-2.0-or-later</project_license>' "$SRC/packaging/zired.metainfo.xml"
#! check: tr -s '\n ' '  ' < "$SRC/README.md" | grep -q 'distributed under GPL-2.0-or-later as a whole'
#! check: test ! -s stderr.txt
