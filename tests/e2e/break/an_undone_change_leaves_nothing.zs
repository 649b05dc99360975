# What counts is the set itself, not whether anything was done: a dot
# painted and undone, and dots on the work slot (which no file holds),
# leave the set as it was loaded, so a break writes nothing and says
# nothing.
#! copy: editor/two_colours.ptn vodad.ptn
#! status: 1
#! check: cmp vodad.ptn "$FIXTURES/editor/two_colours.ptn" && test ! -s stderr.txt
#! check: [ "$(ls)" = "$(printf 'stderr.txt\nstdout.txt\nvodad.ptn')" ]
key enter
wait 1500
click left 195 195
wait 20
expect pixel 195 195 7
click left tool undo
wait 20
expect pixel 195 195 0
# The work slot, the last cell of the selector.
click left 570 125
wait 300
click left 195 195
wait 20
expect pixel 195 195 7
break
wait 500
