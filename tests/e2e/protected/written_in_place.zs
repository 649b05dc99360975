# Where no new file can stand in for a file that this user may write, it is
# written in place, and its previous version is kept first: each file here
# is the same file after the save, with its owner and mode.
# - locked/set.ptn is the user's own, in a folder the user may not write,
#   with a set.bak there that the user may write: the backup, then the
#   file, are written in place.
# - bare/set.ptn is another user's file that anyone may write, in that
#   user's folder, where this user may make no backup: its previous version
#   goes to the recovery folder, beside the copies of unsaved work, where it
#   stays, and standard error says where.
# - team/art.ptn is another user's file that anyone may write, in a folder
#   anyone may write, where a new file would be this user's; sticky/art.ptn
#   the same in a sticky shared folder, where no other user's file may be
#   replaced: the backup is made beside each, as this user's new file.
# The recovery copy that each save keeps of the new text before it writes
# goes once the save is made.
#! windows: no (owners and modes)
#! as: nobody
#! args: -c1 -slocked/set
#! before: mkdir locked bare team sticky && chmod 0777 team && chmod 1777 sticky && printf old > locked/set.bak
#! before: for f in locked/set bare/set team/art sticky/art; do cp "$FIXTURES/editor/two_colours.ptn" $f.ptn || exit 1; done
#! before: chown nobody locked/set.ptn locked/set.bak && chmod 0666 bare/set.ptn team/art.ptn sticky/art.ptn
#! before: stat -c %i locked/set.ptn locked/set.bak bare/set.ptn team/art.ptn sticky/art.ptn > inodes
#! check: for f in locked/set bare/set team/art sticky/art; do cmp $f.ptn "$FIXTURES/selector/blank_one.ptn" || exit 1; done
#! check: [ "$(stat -c %i locked/set.ptn locked/set.bak bare/set.ptn team/art.ptn sticky/art.ptn)" = "$(cat inodes)" ]
#! check: [ "$(stat -c '%n %a %U' locked/set.ptn bare/set.ptn team/art.ptn sticky/art.ptn)" = "$(printf 'locked/set.ptn 644 nobody\nbare/set.ptn 666 root\nteam/art.ptn 666 root\nsticky/art.ptn 666 root')" ]
#! check: for f in locked/set team/art sticky/art; do cmp $f.bak "$FIXTURES/editor/two_colours.ptn" || exit 1; done
#! check: [ "$(ls locked team sticky bare)" = "$(printf 'bare:\nset.ptn\n\nlocked:\nset.bak\nset.ptn\n\nsticky:\nart.bak\nart.ptn\n\nteam:\nart.bak\nart.ptn')" ]
#! check: [ "$(ls "$RECOVERY" | grep -c .)" = 1 ] && cmp "$RECOVERY"/????????????????.bak "$FIXTURES/editor/two_colours.ptn"
#! check: [ "$(grep -c . stderr.txt)" = 1 ] && grep -qx "zired: .* / no backup of bare/set.ptn could be kept as bare/set.bak (Permission denied); its previous version is kept as $RECOVERY/[0-9a-f]\{16\}\.bak instead" stderr.txt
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
expect text 24 14 bare/set.ptnに記録しました（何か押してね）
click left 300 380
wait 1000
click left 580 215
type team/art
key enter
wait 1000
key enter
wait 50
expect text 24 14 team/art.ptnに記録しました（何か押してね）
click left 300 380
wait 1000
click left 580 215
type sticky/art
key enter
wait 1000
key enter
wait 50
expect text 24 14 sticky/art.ptnに記録しました（何か押してね）
click left 300 380
wait 1000
key esc
key enter
key esc
