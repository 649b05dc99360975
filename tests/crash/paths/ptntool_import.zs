# ptntool import over an existing pattern file: the old file becomes its
# backup, and the imported set takes its name. A crash leaves the pattern
# file old or new and whole, and the backup absent or the old file whole.
#! program: ptntool
#! copy: editor/two_colours.ptn vodad.ptn
#! before: "$PTNTOOL" export "$SRC/examples/demo.ptn" sheet.png
#! args: import sheet.png vodad.ptn
#! rule: file vodad.ptn before:vodad.ptn after:vodad.ptn
#! rule: file vodad.bak absent before:vodad.ptn
#! rule: kept vodad.ptn,vodad.bak before:vodad.ptn after:vodad.ptn
