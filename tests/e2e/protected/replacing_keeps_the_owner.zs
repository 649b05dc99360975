# A process that may set owners (here root) replaces another user's file
# with one of the same owner, group and mode; the new backup beside it is
# that user's too, and no more open than the file it copies.
#! as: root
#! copy: editor/two_colours.ptn art.ptn
#! args: -c1 -sart
#! before: chown nobody:nogroup art.ptn && chmod 0640 art.ptn && stat -c %i art.ptn > inode
#! check: cmp art.ptn "$FIXTURES/selector/blank_one.ptn" && cmp art.bak "$FIXTURES/editor/two_colours.ptn"
#! check: [ "$(stat -c %i art.ptn)" != "$(cat inode)" ]
#! check: [ "$(stat -c '%n %a %U %G' art.*)" = "$(printf 'art.bak 640 nobody nogroup\nart.ptn 640 nobody nogroup')" ]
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
