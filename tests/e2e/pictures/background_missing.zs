# -e without zired.mag has no effect: the editor draws its own frames and
# grid lines on a plain screen.
#! args: -e
#! copy: pictures/vodad.ptn
#! check: test ! -s stderr.txt
#! check: test -e editor.txt
wait 1000
key enter
wait 2000
expect text 23 5 x:
# The script got this far: the program did not end before its checks.
text editor.txt
expect palette 1 2 4 12
expect pixel 12 200 0
expect pixel 4 100 0
expect pixel 42 100 7
key esc
key enter
key esc
