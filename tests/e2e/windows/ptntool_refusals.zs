#! windows: only
# ptntool keeps to Windows' rules as the editor does: a device name is no
# input and no output (CON would wait on the console, NUL would swallow the
# result while the tool reported success), and a pattern file with the
# read-only attribute is not replaced by an import. Nothing is written.
#! program: ptntool
#! args: import CON art.ptn
#! status: 1
#! copy: editor/two_colours.ptn art.ptn
#! before: "$PTNTOOL" export art.ptn sheet.png && chmod a-w art.ptn
#! check: grep -qx 'ptntool: cannot open CON: it is no regular file (a device, FIFO or socket)' stderr.txt
#! check: ! "$PTNTOOL" import sheet.png NUL 2> nul.txt && grep -qx 'ptntool: NUL is no regular file; nothing was written' nul.txt
#! check: ! "$PTNTOOL" export art.ptn Aux.png 2> aux.txt && grep -qx 'ptntool: Aux.png is no regular file; nothing was written' aux.txt
#! check: ! "$PTNTOOL" import sheet.png art.ptn 2> ro.txt && grep -q 'cannot write art.ptn: you may not write that file (Permission denied)' ro.txt
#! check: cmp art.ptn "$FIXTURES/editor/two_colours.ptn" && [ "$(stat -c %a art.ptn)" = 444 ]
#! check: [ "$(ls)" = "$(printf 'art.ptn\naux.txt\nnul.txt\nro.txt\nsheet.png\nstderr.txt\nstdout.txt')" ]
