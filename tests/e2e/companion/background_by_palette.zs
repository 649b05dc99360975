# A background that went through an RGB editor has lost its colour numbers;
# png2mag --palette gives each colour its number in the pattern file's
# palette, so under -e the editor's outlines and grid lines are colour 7.
#! args: -e
#! before: cp "$SRC/examples/demo.ptn" vodad.ptn
#! before: "$PTNTOOL" mag2png "$SRC/examples/zired.mag" indexed.png && convert indexed.png PNG24:rgb.png
#! before: "$PTNTOOL" png2mag rgb.png zired.mag --palette vodad.ptn
#! check: test ! -s stderr.txt
wait 1000
key enter
wait 2000
expect text 23 5 x:
# The canvas outline, a grid line, the frames of the selector, the colour
# panel and the left swatch.
expect pixel 32 100 7
expect pixel 42 100 7
expect pixel 100 340 7
expect pixel 367 100 7
expect pixel 600 100 7
expect pixel 367 260 7
expect pixel 506 250 7
key esc
key enter
key esc
