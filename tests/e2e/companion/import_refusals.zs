# A sheet that the machine cannot hold is refused with the first pixel at
# fault named, and nothing is written: a 17th colour, a scaled sheet whose
# blocks are not whole, a picture of another size, a partly transparent dot
# of an RGBA sheet or of an indexed one's palette entry.
#! program: ptntool
#! before: dots=(); for i in 1 2 3 4 5 6 7 8 9 A B C D E F; do dots+=(-fill "#${i}${i}0000" -draw "point $((0x$i - 1)),0"); done; convert -size 224x128 xc:black "${dots[@]}" -fill '#00FF00' -draw 'point 3,5' PNG24:seventeen.png
#! before: convert -size 448x256 xc:black -fill white -draw 'point 101,37' PNG24:blocky.png
#! before: convert -size 225x128 xc:black PNG24:wide.png
#! before: convert -size 224x128 xc:black -alpha set \( -size 1x1 xc:'rgba(255,0,0,0.5)' \) -geometry +7+9 -compose copy -composite PNG32:partly.png
#! before: "$PTNTOOL" export "$SRC/examples/demo.ptn" sheet.png && /usr/bin/python3 "$FIXTURES/companion/pillow_sheets.py" alpha sheet.png entry.png 255 255 255 255 255 255 255 128
#! args: import seventeen.png out.ptn
#! status: 1
#! check: grep -q "seventeen.png has more than 16 colours: pixel (3, 5) is a 17th" stderr.txt
#! check: ! "$PTNTOOL" import blocky.png out.ptn 2> blocky.txt && grep -q "pixel (101, 37) differs from the other pixels of its 2 x 2 block at (100, 36)" blocky.txt
#! check: ! "$PTNTOOL" import wide.png out.ptn 2> wide.txt && grep -q "wide.png is 225 x 128" wide.txt
#! check: ! "$PTNTOOL" import partly.png out.ptn 2> partly.txt && grep -q "partly.png: pixel (7, 9) is partly transparent" partly.txt
#! check: ! "$PTNTOOL" import entry.png out.ptn 2> entry.txt && grep -q "entry.png: pixel (.*) is partly transparent" entry.txt
#! check: test ! -e out.ptn && test ! -e out.bak
