# A file system that cannot reserve space (ext2 here, as many FUSE and
# network file systems) still takes a save in place: roomy/art.ptn, of two
# names, grows to the whole set, its new end written out before its text.
# On tight/, whose few free blocks take the backup but not the new end, the
# reservation fails after it grew the file and cuts it back: the file stays
# as it was, and the save says it cannot open it.
#! windows: no (disks mounted for the test)
#! args: -c27 -sroomy/art
#! before: for d in roomy tight; do truncate -s 1M $d.img && mkfs.ext2 -q -m 0 -b 1024 $d.img && mkdir $d && mount -o loop $d.img $d || { echo "no ext2 image can be mounted here"; exit 77; }; done
#! before: for d in roomy tight; do cp "$FIXTURES/selector/blank_one.ptn" $d/art.ptn && ln $d/art.ptn $d/other.ptn || exit 1; done && stat -c %i roomy/art.ptn tight/art.ptn > inodes
#! before: dd if=/dev/zero of=tight/filler bs=1k 2> /dev/null; truncate -s -8k tight/filler
#! check: [ "$(stat -c '%i %h %s' roomy/art.ptn tight/art.ptn)" = "$(printf '%s 2 29674\n%s 2 1334' $(cat inodes))" ]
#! check: cmp roomy/art.ptn roomy/other.ptn && "$PTNTOOL" info --strict roomy/art.ptn > /dev/null
#! check: for f in roomy/art.bak tight/art.bak tight/art.ptn tight/other.ptn; do cmp $f "$FIXTURES/selector/blank_one.ptn" || exit 1; done
#! check: [ ! -s stderr.txt ]
key enter
wait 1500
click right 580 215
wait 20
expect text 24 14 roomy/art.ptnに記録しました（何か押してね）
click left 300 380
wait 100
click left 580 215
type tight/art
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
