# When a sheet's colours are not all in the palette of the file it replaces,
# the sheet brings its own: an indexed one its own order, an RGB one its
# colours as they first appear after the work slot's colour 0. Each palette
# entry that changes is printed. --keep-palette refuses such a sheet instead,
# with its first pixel of a new colour named, and writes nothing.
#! program: ptntool
#! before: sed 's/^ 3,10, 3,13/ 3, 0, 0,15/' "$SRC/examples/demo.ptn" > set.ptn && cp set.ptn before.ptn
#! before: "$PTNTOOL" export "$SRC/examples/demo.ptn" sheet.png
#! before: convert -size 224x128 xc:'#111133' -fill '#123456' -draw 'point 0,0' -fill white -draw 'point 1,0' PNG24:rgb.png
#! args: import sheet.png set.ptn
#! check: cmp set.ptn "$SRC/examples/demo.ptn"
#! check: printf '%s\n' "set.ptn: not every colour of sheet.png is in its palette, so the sheet's own colours are taken:" "entry 3: 0,0,15 -> 10,3,13" | diff - stdout.txt
#! check: cp "$SRC/examples/demo.ptn" rgb.ptn && "$PTNTOOL" import rgb.png rgb.ptn > rgb.txt && printf '%s\n' "rgb.ptn: not every colour of rgb.png is in its palette, so the sheet's own colours are taken:" "entry 1: 3,6,14 -> 1,3,5" "entry 2: 14,3,3 -> 15,15,15" | diff - rgb.txt
#! check: "$PTNTOOL" info rgb.ptn | grep -qx "   1      1  3  5  #113355"
#! check: cp before.ptn keep.ptn && ! "$PTNTOOL" import sheet.png keep.ptn --keep-palette 2> keep.txt && grep -q "sheet.png: pixel (.*) is #AA33DD (levels 10,3,13), a colour that is not in the palette of keep.ptn; nothing was written" keep.txt && cmp keep.ptn before.ptn && test ! -e keep.bak
#! check: cp before.ptn keep.ptn && ! "$PTNTOOL" import rgb.png keep.ptn --keep-palette 2> keep.txt && grep -q "rgb.png: pixel (0, 0) is #123456 (levels 1,3,5)" keep.txt
#! check: ! "$PTNTOOL" import sheet.png none.ptn --keep-palette 2> none.txt && grep -qx "ptntool: --keep-palette keeps the palette of none.ptn, and there is no such file" none.txt && test ! -e none.ptn
