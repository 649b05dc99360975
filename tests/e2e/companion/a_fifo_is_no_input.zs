# ptntool opens its inputs as the editor does: a FIFO that nobody writes
# is refused at once with the reason, never waited on, and nothing is
# written.
#! program: ptntool
#! windows: no (no FIFOs there: tests/e2e/windows/ptntool_refusals.zs is its case)
#! args: import sheet.png art.ptn
#! status: 1
#! before: mkfifo sheet.png && cp "$SRC/examples/demo.ptn" art.ptn
#! check: grep -qx 'ptntool: cannot open sheet.png: it is no regular file (a device, FIFO or socket)' stderr.txt
#! check: cmp art.ptn "$SRC/examples/demo.ptn" && [ "$(ls)" = "$(printf 'art.ptn\nsheet.png\nstderr.txt\nstdout.txt')" ]
