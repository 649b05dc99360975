# A file this user may write is saved even where it cannot be replaced by a
# new file: locked/set.ptn is the user's own in a folder the user may not
# write (no temporary file, and no backup, can be made beside it), and
# theirs.ptn is another user's file open to all in a folder the user may
# write (a new file would belong to this user). Both are written in place:
# the same file, with its owner and mode, holds the new set. The backup of
# theirs.ptn, which the folder takes, is this user's and no more open.
#! as: nobody
#! args: -c1 -slocked/set
#! copy: editor/two_colours.ptn theirs.ptn
#! before: mkdir locked && cp "$FIXTURES/editor/two_colours.ptn" locked/set.ptn && chown nobody locked/set.ptn && chmod 0666 theirs.ptn
#! before: stat -c %i locked/set.ptn theirs.ptn > inodes
#! check: cmp locked/set.ptn "$FIXTURES/selector/blank_one.ptn" && cmp theirs.ptn "$FIXTURES/selector/blank_one.ptn"
#! check: [ "$(stat -c %i locked/set.ptn theirs.ptn)" = "$(cat inodes)" ]
#! check: [ "$(stat -c '%n %a %U' locked/set.ptn theirs.ptn)" = "$(printf 'locked/set.ptn 644 nobody\ntheirs.ptn 666 root')" ]
#! check: cmp theirs.bak "$FIXTURES/editor/two_colours.ptn" && [ "$(stat -c '%a %U' theirs.bak)" = "644 nobody" ]
#! check: [ "$(ls locked)" = set.ptn ] && [ "$(ls)" = "$(printf 'inodes\nlocked\nstderr.txt\nstdout.txt\ntheirs.bak\ntheirs.ptn')" ]
key enter
wait 1500
click right 580 215
wait 20
expect text 24 14 locked/set.ptnに記録しました（何か押してね）
click left 300 380
wait 100
click left 580 215
type theirs
key enter
wait 1000
key enter
wait 50
expect text 24 14 theirs.ptnに記録しました（何か押してね）
click left 300 380
wait 1000
key esc
key enter
key esc
