#! status: 2
#! check: [ "$(cat stderr.txt)" = "script line 14: 読めない行です / expected a cell's column 0..31 and row 0..31" ]
#! check: [ ! -s stdout.txt ] && [ ! -e early.png ] && [ ! -e vodad.ptn ]
# The editor names its places as it starts, and the script is checked
# against them then: a place it lacks stops the run before the editor has
# done anything, with the line that names it. The lines before it name
# places the editor has.
shot early.png
click left tool fill
click right tool 14
move color 15
glide slider b 0 10
press left char 27
move cell 32 0
key esc
