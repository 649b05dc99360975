#! window: compare
#! args: -c2
#! check: test -s vodad.ptn && [ ! -s stderr.txt ]
# A session that names what it clicks, played headless and in the window
# (and in the page): each place a script can name lands where the hand
# would, at the centre of what is drawn there, and the two hosts write the
# same files.
key enter
wait 1500
# Colour 9 in the left button, a stroke of it along row 3.
click left color 9
expect pixel 520 260 9
press left cell 2 3
glide cell 8 3 60
release left
wait 20
expect pixel 53 51 9
expect pixel 113 51 9
# The line tool, from cell (0, 10) to cell (4, 14).
click left tool line
wait 20
press left cell 0 10
wait 30
glide cell 4 14 40
wait 30
release left
wait 50
click right
wait 50
expect pixel 33 121 9
expect pixel 73 161 9
# Levels 15 of red and 8 of green for colour 9; a dot of character 1.
click left slider r 15
click left slider g 8
expect palette 9 15 8 10
click left char 1
expect pixel 434 20 7
click left cell 31 31
expect pixel 433 52 9
click left char 0
expect pixel 434 20 0
expect pixel 371 24 9
# The save button with the right button saves again, then leave.
click right tool save
wait 50
expect text 24 14 vodad.ptnに記録しました（何か押してね）
key enter
wait 50
indices places.pgm
text places.txt
key esc
key enter
key esc
