# A sheet that another tool has rewritten comes back over its pattern file
# byte for byte and without a word: ImageMagick's indexed copy (its palette
# in another order), its RGB copy of a scaled sheet and its RGBA copy with
# colour 0 made transparent, and an RGB copy whose values a colour
# correction moved a little (they round to the same levels); Pillow's
# adaptive palette (another order, 256 entries) and its RGBA copy with the
# dots of entry 0 transparent. A sheet whose transparent dots use entry 255
# makes a new file of the same bytes too.
#! program: ptntool
#! before: cp "$SRC/examples/demo.ptn" set.ptn && "$PTNTOOL" export set.ptn sheet.png && "$PTNTOOL" export set.ptn big.png --scale 3
#! before: convert sheet.png magick-indexed.png && convert big.png PNG24:magick-rgb.png && convert sheet.png -transparent '#111133' PNG32:magick-rgba.png && convert sheet.png -evaluate add 2% PNG24:magick-shifted.png
#! before: /usr/bin/python3 "$FIXTURES/companion/pillow_sheets.py" adaptive sheet.png pillow-adaptive.png && /usr/bin/python3 "$FIXTURES/companion/pillow_sheets.py" rgba sheet.png pillow-rgba.png
#! args: import magick-indexed.png set.ptn
#! check: cmp set.ptn "$SRC/examples/demo.ptn" && test ! -s stdout.txt && test ! -s stderr.txt
#! check: for f in magick-rgb magick-rgba magick-shifted pillow-adaptive pillow-rgba; do cp "$SRC/examples/demo.ptn" set.ptn; "$PTNTOOL" import $f.png set.ptn > out.txt 2>&1 && cmp set.ptn "$SRC/examples/demo.ptn" && test ! -s out.txt || { echo "$f:"; cat out.txt; exit 1; }; done
#! check: /usr/bin/python3 "$FIXTURES/companion/pillow_sheets.py" last sheet.png pillow-last.png && "$PTNTOOL" import pillow-last.png new.ptn && cmp new.ptn "$SRC/examples/demo.ptn"
