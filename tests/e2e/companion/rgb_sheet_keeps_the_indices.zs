# A sheet that an RGB editor has flattened goes back over its pattern file
# with the file's own colour numbers. Into a new file its colours are
# numbered as they come, the work slot's colour first as colour 0.
#! program: ptntool
#! before: cp "$SRC/examples/demo.ptn" set.ptn
#! before: "$PTNTOOL" export set.ptn sheet.png --scale 3 && convert sheet.png PNG24:rgb.png
#! args: import rgb.png set.ptn
#! check: cmp set.ptn "$SRC/examples/demo.ptn"
#! check: "$PTNTOOL" import rgb.png fresh.ptn && "$PTNTOOL" info fresh.ptn | grep -qx "   0      1  1  3  #111133"
