# --version names the build's version (the release, and the commits since
# it in a checkout) and ends with status 0; ptntool's names the same. The
# licence it names is that of the program as a whole, GPL-2.0-or-later for
# the glyphs it holds (package/licences checks each program's statement
# against what it holds).
#! args: -i --version -x
#! check: grep -Eqx 'zired [0-9]+\.[0-9]+\.[0-9]+(\+[0-9]+\.g[0-9a-f]{10})?' stdout.txt
#! check: test "$(head -1 stdout.txt)" = "$("$PTNTOOL" --version | head -1 | sed 's/^ptntool (zired)/zired/')"
#! check: grep -q '^Licence: GPL-2.0-or-later for this program as a whole' stdout.txt && grep -q 'MIT licence' stdout.txt
#! check: test ! -s stderr.txt
