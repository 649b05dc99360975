# A link where a copy or a lock of the store belongs is removed, never
# followed: a link that leads nowhere at the first place's copy (which would
# have made the copy where it points, outside the store) and one at the
# second place's lock that leads to a file of the user's. The session keeps
# its copy in the store itself, and the files the links named are never
# made or touched.
#! windows: no (links of POSIX; windows/killed_session.sh holds the store there)
#! copy: recovery/paint_and_kill.zs
#! before: ZIRED_HOST=headless ZIRED_SCRIPT=paint_and_kill.zs "$ZIRED" > /dev/null 2>&1; [ $? = 137 ]
#! before: printf mine > precious && cd "$RECOVERY" && key=$(ls *-0.lock) && key=${key%-0.lock} && rm -- * && ln -s ../../../outside.ptn $key-0.ptn && ln -s ../../../precious $key-1.lock
#! status: 137
#! check: test ! -e outside.ptn && [ "$(cat precious)" = mine ]
#! check: test ! -L "$RECOVERY"/*-0.ptn && cmp "$RECOVERY"/*-0.ptn "$FIXTURES/editor/two_colours.ptn"
#! check: [ "$(cd "$RECOVERY" && ls | sed 's/^[0-9a-f]\{16\}-/KEY-/')" = "$(printf 'KEY-0.lock\nKEY-0.ptn')" ]
#! check: test ! -L "$RECOVERY"/*-0.lock && [ "$(cat "$RECOVERY"/*-0.lock)" = "$(pwd -P)/vodad.ptn" ]
#! check: test ! -s stderr.txt
key enter
wait 1500
click left 35 25
click left 45 25
click left 404 250
click left 85 75
click left 470 30
click left 347 335
move 450 315
press left
glide 639 315 100
release left
wait 1000
kill
