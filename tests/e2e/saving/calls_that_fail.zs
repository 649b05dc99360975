# Calls that a failing disk or an odd file system makes fail, each in its
# own folder:
# - eio/art.ptn has two names, and the fsync of its folder fails with an
#   I/O error as its backup takes its name: the save stops there, so the
#   file is not written in place over a backup that may not be on the disk.
#   Both names keep the old text, the screen says the file cannot be
#   written, and standard error says why.
# - noop/ is a folder that offers no fsync (EINVAL): no failure, and the
#   save is made.
# - fat/ holds no modes (as FAT does), so the new file's mode cannot be set:
#   the save goes on, with a file no more open than the old one.
# - inplace/art.ptn, of two names too, is written in place, and the fsync of
#   the file itself fails: the screen says it cannot write. The new text was
#   on the disk in the recovery folder before the first byte was written,
#   and stays there for the next start, as the session is killed; the
#   backup beside the file holds the old text.
#! windows: no (calls made to fail in a native program)
#! fail: fsync:eio:EIO fsync:noop:EINVAL fchmod:*/fat/ZIRED-*:ENOSYS fsync:inplace/art.ptn:EIO
#! args: -c1 -seio/art
#! status: 137
#! before: mkdir eio noop fat inplace && for f in eio/art noop/art fat/art inplace/art; do cp "$FIXTURES/editor/two_colours.ptn" $f.ptn || exit 1; done
#! before: ln eio/art.ptn eio/other.ptn && ln inplace/art.ptn inplace/other.ptn && chmod 0640 fat/art.ptn
#! check: cmp eio/art.ptn "$FIXTURES/editor/two_colours.ptn" && cmp eio/other.ptn eio/art.ptn && [ "$(stat -c %h eio/art.ptn)" = 2 ]
#! check: for f in noop/art.ptn fat/art.ptn; do cmp $f "$FIXTURES/selector/blank_one.ptn" || exit 1; done && [ "$(stat -c %a fat/art.ptn)" = 600 ]
#! check: cmp inplace/art.bak "$FIXTURES/editor/two_colours.ptn" && [ "$(stat -c %h inplace/art.ptn)" = 2 ]
#! check: [ "$(ls "$RECOVERY" | grep -c 'ptn$')" = 1 ] && cmp "$RECOVERY"/*.ptn "$FIXTURES/selector/blank_one.ptn"
#! check: [ "$(cat stderr.txt)" = 'zired: eio/art.ptn のバックアップを eio/art.bak に書き込めなかったのでセーブしません / the backup of eio/art.ptn could not be written to eio/art.bak (Input/output error); nothing is saved' ]
key enter
wait 1500
click right 580 215
wait 20
expect text 24 14 セーブファイルに書き込めない！（何か押してね）
click left 300 380
wait 100
click left 580 215
type noop/art
key enter
wait 1000
key enter
wait 50
expect text 24 14 noop/art.ptnに記録しました（何か押してね）
click left 300 380
wait 1000
click left 580 215
type fat/art
key enter
wait 1000
key enter
wait 50
expect text 24 14 fat/art.ptnに記録しました（何か押してね）
click left 300 380
wait 1000
click left 580 215
type inplace/art
key enter
wait 1000
key enter
wait 50
expect text 24 14 セーブファイルに書き込めない！（何か押してね）
click left 300 380
kill
