# A change undone takes its copy with it, within a second: the set is what
# the file holds again.
#! windows: no (the recovery folder is that of the Wine prefix: tests/windows/killed_session.sh)
#! copy: editor/two_colours.ptn vodad.ptn
#! status: 137
#! check: [ "$(cd "$RECOVERY" && ls)" = "$(cd "$RECOVERY" && ls *-0.lock)" ]
key enter
wait 1500
click left 195 195
wait 1100
click left tool undo
wait 20
expect pixel 195 195 0
wait 1000
kill
