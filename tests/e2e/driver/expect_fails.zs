#! program: driver
#! status: 3
#! check: [ "$(cat stderr.txt)" = "script line 8: 確かめたものと違います / expected pixel 20 300 of colour 7, found colour 0" ]
#! check: [ ! -e after.png ]
# A failed expect names its line and what it found, runs nothing after it and
# ends the program through its break with status 3.
expect pixel 20 300 0
expect pixel 20 300 7
shot after.png
key esc
