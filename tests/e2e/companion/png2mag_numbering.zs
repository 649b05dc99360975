# png2mag --palette numbers a picture's colours by a pattern file's palette
# and refuses a colour that is not in it, naming its first pixel. Without
# it an RGB picture is numbered as its colours first appear, and one line
# says so; an indexed one keeps its indices.
#! program: ptntool
#! before: convert -size 64x40 xc:'#111133' -fill white -draw 'line 0,5 63,5' PNG24:lines.png
#! before: convert lines.png -fill '#123456' -draw 'point 9,30' PNG24:foreign.png
#! args: png2mag lines.png by-palette.mag --palette "$SRC/examples/demo.ptn"
#! check: test ! -s stdout.txt && test ! -s stderr.txt
#! check: "$PTNTOOL" mag2png by-palette.mag back.png && /usr/bin/python3 -c "from PIL import Image; im = Image.open('back.png'); exit(im.getpixel((0, 0)) != 0 or im.getpixel((20, 5)) != 7)"
#! check: ! "$PTNTOOL" png2mag foreign.png foreign.mag --palette "$SRC/examples/demo.ptn" 2> foreign.txt && grep -qx "ptntool: foreign.png: pixel (9, 30) is #123456 (levels 1,3,5), a colour that is not in the palette of $SRC/examples/demo.ptn" foreign.txt && test ! -e foreign.mag
#! check: "$PTNTOOL" png2mag lines.png plain.mag > plain.txt && grep -qx "lines.png has no palette: its colours are numbered as they first appear, from pixel (0, 0) on; --palette FILE.ptn numbers them as that file's palette has them" plain.txt
#! check: ! "$PTNTOOL" png2mag lines.png none.mag --palette missing.ptn 2> missing.txt && grep -qx "ptntool: cannot read missing.ptn" missing.txt
