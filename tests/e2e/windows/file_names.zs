#! windows: only
# Windows' own forms of names: a path written out in full ("\\?\Z:\...") is
# read and written like any other; a name with a trailing dot, which Windows
# stores without it, keeps its backup under the stored name (t.bak, not
# t.ptn.bak); and reading a device name says why it cannot be read.
#! program: ptntool
#! args: import sheet.png t.ptn.
#! copy: editor/two_colours.ptn t.ptn
#! before: "$PTNTOOL" export "$SRC/examples/demo.ptn" sheet.png
#! check: cmp t.bak "$FIXTURES/editor/two_colours.ptn" && cmp t.ptn "$SRC/examples/demo.ptn" && test ! -e t.ptn.bak
#! check: full='\\?\Z:'"$(pwd | tr / '\\')"; "$PTNTOOL" info "$full\\t.ptn" > info.txt && grep -qx 'characters: 27' info.txt && "$PTNTOOL" export "$full\\t.ptn" "$full\\again.png" && cmp again.png sheet.png
#! check: ! "$PTNTOOL" info CON.ptn 2> con.txt && grep -qx 'ptntool: cannot open CON.ptn: it is no regular file (a device, FIFO or socket)' con.txt
