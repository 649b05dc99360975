# With recovery off, a file that only an in-place write can save (the
# user's own, in a folder the user may not write, with no backup there) is
# saved all the same, to the same bytes as with recovery on: standard error
# says in one line that neither a backup nor a safety copy was kept, and no
# recovery folder is made.
#! windows: no (owners and modes)
#! as: nobody
#! env: ZIRED_RECOVERY=0
#! args: -c1 -sbare/set
#! before: mkdir bare && cp "$FIXTURES/editor/two_colours.ptn" bare/set.ptn && chown nobody bare/set.ptn && stat -c %i bare/set.ptn > inode
#! check: cmp bare/set.ptn "$FIXTURES/selector/blank_one.ptn" && [ "$(stat -c %i bare/set.ptn)" = "$(cat inode)" ] && [ "$(ls bare)" = set.ptn ]
#! check: test ! -e .state
#! check: [ "$(cat stderr.txt)" = 'zired: bare/set.ptn のバックアップも安全のための控えも残せないまま上書きします / no backup of bare/set.ptn could be kept as bare/set.bak (Permission denied), nor a safety copy in the recovery folder (recovery is off: ZIRED_RECOVERY=0); it is written in place without either' ]
key enter
wait 1500
click right 580 215
wait 20
expect text 24 14 bare/set.ptnに記録しました（何か押してね）
click left 300 380
wait 100
key esc
key enter
key esc
