# -e with zired.mag: the picture stands behind the editor, which draws its
# canvas, thumbnails and colour panel over it but leaves the frames and grid
# lines to the picture; as soon as the screen is built the pattern's palette
# replaces the picture's (red 3, green 0..7, blue 5 in every entry).
#! args: -e
#! before: $BUILD/tests/tools/make_mag zired.mag background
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
expect palette 9 1 2 6
expect palette 15 14 14 15
# The weave of colours 1 and 9, the picture's outer frame, its grid line
# between two canvas cells and its frame round the tool panel.
expect pixel 12 200 1
expect pixel 6 200 9
expect pixel 4 100 14
expect pixel 42 100 8
expect pixel 500 168 15
shot background.png
key esc
key enter
key esc
