# A process killed a second after its last change leaves that work in the
# recovery folder, never beside the user's files: a whole pattern file as a
# save writes it (for this user alone), and a lock file that names the save
# file by its full path.
# Nothing is written before the set has changed, nor while it is as loaded.
#! windows: no (the recovery folder is that of the Wine prefix: tests/windows/killed_session.sh)
#! status: 137
#! check: cmp "$RECOVERY"/*-0.ptn "$FIXTURES/editor/two_colours.ptn"
#! check: [ "$(cd "$RECOVERY" && ls | sed 's/^[0-9a-f]\{16\}-/KEY-/')" = "$(printf 'KEY-0.lock\nKEY-0.ptn')" ]
#! check: [ "$(cat "$RECOVERY"/*-0.lock)" = "$(pwd -P)/vodad.ptn" ]
#! check: [ "$(stat -c %a "$RECOVERY" "$RECOVERY"/*-0.ptn)" = "$(printf '700\n600')" ] && [ "$(ls)" = "$(printf 'stderr.txt\nstdout.txt')" ]
#! check: test ! -s stderr.txt
key enter
wait 1500
click left 35 25
click left 45 25
click left 404 250
click left 85 75
click left 470 30
click left cell 31 31
move 450 315
press left
glide 639 315 100
release left
wait 1000
kill
