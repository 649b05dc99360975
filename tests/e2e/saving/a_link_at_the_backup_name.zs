# Links that others planted are never written through. In the shared folder
# (sticky, open to all) another user made vodad.bak a link to this user's
# private file, and link.ptn a link to another file of this user's: the
# backup cannot replace another user's link there, so the save goes on
# without one and says so, and the save to link.ptn is refused as the
# kernel's own rule for such links would refuse it. In the user's own
# folder, a link at own.bak is replaced by the backup itself.
#! windows: no (links and owners)
#! as: nobody
#! args: -c1 -sshared/vodad
#! before: mkdir -m 1777 shared && cp "$FIXTURES/editor/two_colours.ptn" shared/vodad.ptn && cp "$FIXTURES/editor/two_colours.ptn" own.ptn
#! before: printf private > private.txt && printf mine > mine.ptn && chmod 0600 private.txt mine.ptn && chown nobody shared/vodad.ptn own.ptn private.txt mine.ptn
#! before: ln -s ../private.txt shared/vodad.bak && ln -s ../mine.ptn shared/link.ptn && chown -h daemon shared/vodad.bak shared/link.ptn && ln -s private.txt own.bak && chown -h nobody own.bak
#! check: [ "$(cat private.txt)" = private ] && [ "$(cat mine.ptn)" = mine ] && test -L shared/vodad.bak && test -L shared/link.ptn
#! check: cmp shared/vodad.ptn "$FIXTURES/selector/blank_one.ptn" && cmp own.ptn "$FIXTURES/selector/blank_one.ptn"
#! check: test ! -L own.bak && cmp own.bak "$FIXTURES/editor/two_colours.ptn"
#! check: grep -q '^zired: .* / no backup of shared/vodad.ptn could be kept as shared/vodad.bak (Operation not permitted); the save goes on without one$' stderr.txt
key enter
wait 1500
click right 580 215
wait 20
expect text 24 14 shared/vodad.ptnに記録しました（何か押してね）
click left 300 380
wait 100
click left 580 215
type shared/link
key enter
wait 1000
key enter
wait 50
expect text 24 14 セーブファイルがオープンできない！（何か押してね）
click left 300 380
wait 1000
click left 580 215
type own
key enter
wait 1000
key enter
wait 50
expect text 24 14 own.ptnに記録しました（何か押してね）
click left 300 380
wait 1000
key esc
key enter
key esc
