# A file that only an in-place write can save (the user's own, in a folder
# the user may not write, with no backup there) has its previous version
# kept in the recovery folder first. When the disk fails as it is written
# there (an I/O error on the folder's fsync), the save stops before a byte
# of the file is touched: the screen says it cannot write, standard error
# says why, and the file is as it was.
#! windows: no (owners and modes, and calls made to fail in a native program)
#! as: nobody
#! fail: fsync:zired/recovery:EIO
#! args: -c1 -sbare/set
#! before: mkdir bare && cp "$FIXTURES/editor/two_colours.ptn" bare/set.ptn && chown nobody bare/set.ptn
#! check: cmp bare/set.ptn "$FIXTURES/editor/two_colours.ptn" && [ "$(ls bare)" = set.ptn ]
#! check: grep -qx "zired: .* / the backup of bare/set.ptn could not be written to $RECOVERY/[0-9a-f]\{16\}\.bak (Input/output error); nothing is saved" stderr.txt && [ "$(grep -c . stderr.txt)" = 1 ]
key enter
wait 1500
click right 580 215
wait 20
expect text 24 14 セーブファイルに書き込めない！（何か押してね）
click left 300 380
wait 100
key esc
key enter
key esc
