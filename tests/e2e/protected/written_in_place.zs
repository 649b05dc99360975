# Where no new file can stand in for a file, it is written in place only
# once its backup is on the disk. locked/set.ptn is the user's own in a
# folder the user may not write, with a backup there that the user may
# write: the backup, then the file, are written in place, each the same file
# with its owner and mode. bare/set.ptn is the same without a backup, and
# theirs.ptn another user's file open to all in a folder the user may write
# (a new file would belong to this user): neither is saved over, and both
# stay as they were.
#! as: nobody
#! args: -c1 -slocked/set
#! copy: editor/two_colours.ptn theirs.ptn
#! before: mkdir locked bare && cp "$FIXTURES/editor/two_colours.ptn" locked/set.ptn && cp "$FIXTURES/editor/two_colours.ptn" bare/set.ptn && printf old > locked/set.bak
#! before: chown nobody locked/set.ptn locked/set.bak bare/set.ptn && chmod 0666 theirs.ptn
#! before: stat -c %i locked/set.ptn locked/set.bak > inodes
#! check: cmp locked/set.ptn "$FIXTURES/selector/blank_one.ptn" && cmp locked/set.bak "$FIXTURES/editor/two_colours.ptn"
#! check: [ "$(stat -c %i locked/set.ptn locked/set.bak)" = "$(cat inodes)" ]
#! check: [ "$(stat -c '%n %a %U' locked/set.ptn theirs.ptn)" = "$(printf 'locked/set.ptn 644 nobody\ntheirs.ptn 666 root')" ]
#! check: cmp bare/set.ptn "$FIXTURES/editor/two_colours.ptn" && cmp theirs.ptn "$FIXTURES/editor/two_colours.ptn"
#! check: [ "$(ls locked)" = "$(printf 'set.bak\nset.ptn')" ] && [ "$(ls bare)" = set.ptn ]
#! check: [ "$(ls | grep -v '^theirs.bak$')" = "$(printf 'bare\ninodes\nlocked\nstderr.txt\nstdout.txt\ntheirs.ptn')" ]
key enter
wait 1500
click right 580 215
wait 20
expect text 24 14 locked/set.ptnに記録しました（何か押してね）
click left 300 380
wait 100
click left 580 215
type bare/set
key enter
wait 1000
key enter
wait 50
expect text 24 14 セーブファイルがオープンできない！（何か押してね）
click left 300 380
wait 1000
click left 580 215
type theirs
key enter
wait 1000
key enter
wait 50
expect text 24 14 セーブファイルがオープンできない！（何か押してね）
click left 300 380
wait 1000
key esc
key enter
key esc
