# import over a pattern file that the user has made read-only is refused
# before anything is written: no backup, and the file as it was.
#! program: ptntool
#! as: nobody
#! args: import sheet.png art.ptn
#! status: 1
#! before: "$PTNTOOL" export "$FIXTURES/startup/vodad.ptn" sheet.png
#! before: cp "$SRC/examples/demo.ptn" art.ptn && chown nobody art.ptn && chmod 0444 art.ptn
#! check: cmp art.ptn "$SRC/examples/demo.ptn" && [ "$(stat -c %a art.ptn)" = 444 ]
#! check: grep -q '^ptntool: cannot write art.ptn: you may not write that file' stderr.txt
#! check: [ "$(ls)" = "$(printf 'art.ptn\nsheet.png\nstderr.txt\nstdout.txt')" ]
