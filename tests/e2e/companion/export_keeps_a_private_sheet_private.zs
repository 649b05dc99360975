# export over a sheet only its owner may read leaves it so, and a link where
# an older ptntool put its temporary file leads nowhere: the sheet is a new
# file of the same owner and mode, and the file the link names is untouched.
#! program: ptntool
#! as: nobody
#! args: export demo.ptn sheet.png
#! before: cp "$SRC/examples/demo.ptn" demo.ptn && "$PTNTOOL" export demo.ptn expected.png
#! before: "$PTNTOOL" export "$FIXTURES/startup/vodad.ptn" sheet.png && chown nobody sheet.png && chmod 0600 sheet.png
#! before: printf victim > victim.png && chmod 0666 victim.png && ln -s victim.png sheet.png.ptntool-new
#! check: cmp sheet.png expected.png && test ! -L sheet.png && [ "$(stat -c '%a %U' sheet.png)" = "600 nobody" ]
#! check: [ "$(cat victim.png)" = victim ] && test -L sheet.png.ptntool-new
#! check: [ "$(ls)" = "$(printf 'demo.ptn\nexpected.png\nsheet.png\nsheet.png.ptntool-new\nstderr.txt\nstdout.txt\nvictim.png')" ]
