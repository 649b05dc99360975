#! windows: only
# A pattern file with the read-only attribute is not replaced: the save says
# that the file cannot be written and the file keeps its content and its
# attribute. (Windows' rename would refuse it too; replacing in one step must
# not get round that.)
#! args: -lart
#! copy: editor/two_colours.ptn art.ptn
#! before: chmod a-w art.ptn
#! check: cmp art.ptn "$FIXTURES/editor/two_colours.ptn"
#! check: [ "$(stat -c %a art.ptn)" = 444 ]
#! check: [ "$(ls)" = "$(printf 'art.ptn\nstderr.txt\nstdout.txt')" ] && test ! -s stderr.txt
key enter
wait 1500
click left 105 25
click right 580 215
wait 20
expect text 24 14 セーブファイルがオープンできない！（何か押してね）
click left 300 380
wait 100
key esc
key enter
key esc
