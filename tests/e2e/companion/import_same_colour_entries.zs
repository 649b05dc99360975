# Two palette entries of one colour (here 0 and 8): an indexed sheet's own
# indices tell them apart; where colour 0 is the transparent one, an opaque
# dot of its colour is the other entry, so an RGBA sheet with entry 0 made
# transparent comes back byte for byte too. An RGB sheet cannot tell them
# apart: its dots take the lower entry, and a warning says so.
#! program: ptntool
#! before: sed 's/^ 8, 6, 6, 9/ 8, 1, 1, 3/' "$SRC/examples/demo.ptn" > same.ptn && cp same.ptn set.ptn && "$PTNTOOL" export same.ptn sheet.png
#! before: /usr/bin/python3 "$FIXTURES/companion/pillow_sheets.py" rgba sheet.png rgba.png && convert sheet.png PNG24:rgb.png
#! args: import rgba.png set.ptn
#! check: cmp set.ptn same.ptn && test ! -s stderr.txt
#! check: "$PTNTOOL" import sheet.png set.ptn && cmp set.ptn same.ptn
#! check: "$PTNTOOL" import rgb.png set.ptn 2> rgb.txt && grep -qx "ptntool: warning: rgb.png: entries 0 and 8 of the palette are all 1,1,3, which the picture cannot tell apart; its dots of that colour (the first at pixel (1, 0)) take entry 0" rgb.txt
#! check: ! cmp -s set.ptn same.ptn && "$PTNTOOL" info set.ptn | grep -qx "   8      1  1  3  #111133"
