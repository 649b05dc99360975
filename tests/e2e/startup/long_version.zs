# --version names the release and ends with status 0; so does ptntool's.
#! args: -i --version -x
#! check: grep -qx 'zired [0-9][0-9.]*' stdout.txt
#! check: test "$(head -1 stdout.txt)" = "$("$PTNTOOL" --version | sed 's/^ptntool (zired)/zired/')"
#! check: test ! -s stderr.txt
