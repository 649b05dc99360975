# The work of a file only its user may read stays so when the file is gone:
# a break copy of work whose save file does not exist yet, and the copy
# that the next start recovers after the save file was removed, are for
# this user alone (0600), as the recovery copy was, whatever the mask.
#! windows: no (modes of POSIX)
#! copy: editor/two_colours.ptn vodad.ptn
#! before: chmod 600 vodad.ptn && umask 022 && printf 'key enter\nwait 1500\nclick left 195 195\nwait 20\n' > paint.zs
#! before: (cat paint.zs; echo break) > break.zs && ZIRED_HOST=headless ZIRED_SCRIPT=break.zs "$ZIRED" -snew.ptn > /dev/null 2>&1; [ $? = 1 ]
#! before: (cat paint.zs; printf 'wait 1000\nkill\n') > kill.zs && ZIRED_HOST=headless ZIRED_SCRIPT=kill.zs "$ZIRED" > /dev/null 2>&1; [ $? = 137 ] && rm vodad.ptn
#! status: 1
#! check: [ "$(stat -c %a new.sav vodad.sav)" = "$(printf '600\n600')" ]
#! check: "$PTNTOOL" info --strict vodad.sav > /dev/null && cmp -s new.sav vodad.sav
wait 100
key esc
