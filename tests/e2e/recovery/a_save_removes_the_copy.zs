# The copy goes as soon as the set is saved: a kill then leaves no copy,
# only the lock file of the session's place.
#! windows: no (the recovery folder is that of the Wine prefix: tests/windows/killed_session.sh)
#! status: 137
#! check: cmp vodad.ptn "$FIXTURES/editor/two_colours.ptn"
#! check: [ "$(cd "$RECOVERY" && ls)" = "$(cd "$RECOVERY" && ls *-0.lock)" ]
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
wait 1100
# Save to the save file, and take the message away.
click right 580 215
wait 100
click left 300 380
wait 1100
kill
