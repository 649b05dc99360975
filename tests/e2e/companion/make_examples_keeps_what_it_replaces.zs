# make-examples --force keeps each file it replaces as its backup, as a save
# does: the user's own vodad.ptn as vodad.bak, the picture they drew as
# zired.mag.bak, and through the link demo.ptn the file it names, whose
# old text is demo.bak. A file that holds the example already is left.
#! windows: no (Wine sees a link made by ln -s as the file itself)
#! program: ptntool
#! args: make-examples ex --force
#! before: mkdir ex && "$PTNTOOL" make-examples ex && cp ex/rokum.mag rokum.mag
#! before: printf 'my work\n' > ex/vodad.ptn && printf 'my picture\032\n' > ex/zired.mag && printf 'mine\n' > mine.ptn && rm ex/demo.ptn && ln -s ../mine.ptn ex/demo.ptn
#! check: [ "$(cat ex/vodad.bak)" = "$(printf 'my work\r')" ] && [ "$(cat ex/zired.mag.bak)" = "$(printf 'my picture\032')" ] && [ "$(cat ex/demo.bak)" = "$(printf 'mine\r')" ]
#! check: cmp ex/vodad.ptn "$SRC/examples/vodad.ptn" && cmp mine.ptn "$SRC/examples/demo.ptn" && test -L ex/demo.ptn && cmp ex/zired.mag "$SRC/examples/zired.mag"
#! check: [ "$(ls ex)" = "$(printf 'demo.bak\ndemo.ptn\nrokum.mag\nvodad.bak\nvodad.efs\nvodad.ptn\nzired.mag\nzired.mag.bak')" ]
