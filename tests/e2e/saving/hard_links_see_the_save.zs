# A pattern file of two names is written in place once its backup is on the
# disk, so that both names show the saved set, as they are one file.
#! args: -c1 -sart
#! copy: editor/two_colours.ptn art.ptn
#! before: ln art.ptn other.ptn && stat -c %i art.ptn > inode
#! check: cmp art.ptn "$FIXTURES/selector/blank_one.ptn" && cmp other.ptn art.ptn
#! check: [ "$(stat -c '%i %h' art.ptn)" = "$(cat inode) 2" ] && cmp art.bak "$FIXTURES/editor/two_colours.ptn"
#! check: [ "$(ls)" = "$(printf 'art.bak\nart.ptn\ninode\nother.ptn\nstderr.txt\nstdout.txt')" ]
key enter
wait 1500
click right 580 215
wait 20
expect text 24 14 art.ptnに記録しました（何か押してね）
click left 300 380
wait 100
key esc
key enter
key esc
