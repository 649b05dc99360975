# A FAT file system (a USB stick, an SD card; here an image mounted through
# FUSE) can keep no mode and no owner, and refuses to be asked: a save over
# a file there goes on, with its backup beside it, and nothing is said on
# standard error. ptntool saves there too.
#! windows: no (a disk mounted for the test)
#! args: -c1 -sstick/art
#! before: command -v fusefat && command -v mkfs.vfat && [ -c /dev/fuse ] > /dev/null || { echo "no FAT image can be mounted here (fusefat, mkfs.vfat, /dev/fuse)"; exit 77; }
#! before: truncate -s 2M stick.img && mkfs.vfat stick.img && mkdir stick && fusefat -o rw+ stick.img stick || { echo "the FAT image could not be mounted"; exit 77; }
#! before: cp "$FIXTURES/editor/two_colours.ptn" stick/art.ptn && cp "$FIXTURES/editor/two_colours.ptn" stick/set.ptn
#! check: cmp stick/art.ptn "$FIXTURES/selector/blank_one.ptn" && cmp stick/art.bak "$FIXTURES/editor/two_colours.ptn" && [ ! -s stderr.txt ]
#! check: "$PTNTOOL" export "$FIXTURES/selector/blank_one.ptn" sheet.png && "$PTNTOOL" import sheet.png stick/set.ptn --count 1 2> import.txt && [ ! -s import.txt ]
#! check: [ "$(stat -c %s stick/set.ptn)" = 1334 ] && "$PTNTOOL" info --strict stick/set.ptn > /dev/null && cmp stick/set.bak "$FIXTURES/editor/two_colours.ptn"
#! check: [ "$(ls stick)" = "$(printf 'art.bak\nart.ptn\nset.bak\nset.ptn')" ]
key enter
wait 1500
click right 580 215
wait 20
expect text 24 14 stick/art.ptnに記録しました（何か押してね）
click left 300 380
wait 100
key esc
key enter
key esc
