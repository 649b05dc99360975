#! program: driver
#! status: 2
#! check: [ "$(cat stderr.txt)" = "script line 9: 読めない行です / the program names no targets: 'tool' is not one" ]
#! check: [ -e before.png ] && [ ! -e after.png ]
# A program that names no places meets the first line that names one as it
# plays: the run stops there, with status 2, and nothing after it plays.
wait 100
shot before.png
click left tool fill
shot after.png
key esc
