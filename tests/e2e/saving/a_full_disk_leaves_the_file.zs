# A save that finds the disk full leaves the file as it was, whatever keeps
# a new file from standing in for it: full/art.ptn lies on a disk with no
# inode left for a new file, tight/art.ptn (the user's own file, of a group
# the user is not in) on a disk with no room left. Neither is written in
# place: each keeps its old text, standard error says that no backup could
# be made, and no temporary file is left.
#! windows: no (a small disk mounted for the test)
#! as: nobody
#! args: -lfull/art -sfull/art
#! before: mkdir full tight && mount -t tmpfs -o size=64k,nr_inodes=3,mode=0777 tmpfs full && mount -t tmpfs -o size=64k,mode=0777 tmpfs tight || { echo "no small disk can be mounted here"; exit 77; }
#! before: for d in full tight; do cp "$FIXTURES/selector/blank_one.ptn" $d/art.ptn && chmod 0664 $d/art.ptn; done && chown nobody:nogroup full/art.ptn && chown nobody:root tight/art.ptn
#! before: for d in full tight; do dd if=/dev/zero of=$d/filler bs=4k 2> /dev/null; done; true
#! check: cmp full/art.ptn "$FIXTURES/selector/blank_one.ptn" && cmp tight/art.ptn "$FIXTURES/selector/blank_one.ptn"
#! check: [ "$(ls full tight | grep -c -e ZIRED -e bak)" = 0 ]
#! check: [ "$(grep -c '^zired: .* / no backup of .*/art.ptn could be kept as .*/art.bak (No space left on device); the save goes on without one$' stderr.txt)" = 2 ]
key enter
wait 1500
click left 105 25
click right 580 215
wait 20
expect text 24 14 セーブファイルがオープンできない！（何か押してね）
click left 300 380
wait 100
click left 580 215
type tight/art
key enter
wait 1000
key enter
wait 50
expect text 24 14 セーブファイルに書き込めない！（何か押してね）
click left 300 380
wait 1000
key esc
key enter
key esc
