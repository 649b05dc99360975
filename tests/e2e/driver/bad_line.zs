#! program: driver
#! status: 2
#! check: [ "$(cat stderr.txt)" = "script line 8: 読めない行です / unknown key 'f13'" ]
#! check: [ ! -s stdout.txt ] && [ ! -e early.png ]
# A line that cannot be parsed stops the run before the program starts:
# nothing is written, not even by the commands before it.
shot early.png
key f13
key esc
