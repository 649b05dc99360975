# A Japanese file name on the command line (UTF-8 on Linux, UTF-16 on
# Windows) names the same file as the dialog does: it loads, shows in the
# summary and saves with its backup beside it.
#! args: -l絵の具
#! copy: editor/two_colours.ptn 絵の具.ptn
#! check: cmp 絵の具.bak "$FIXTURES/editor/two_colours.ptn"
#! check: [ "$(cmp -l 絵の具.ptn "$FIXTURES/editor/two_colours.ptn" | wc -l)" = 1 ]
wait 100
expect text 2 24 絵の具.ptn
expect text 4 24 絵の具.ptn
key enter
wait 1500
expect pixel 37 25 7
click left 105 25
click right 580 215
wait 20
expect text 24 14 絵の具.ptnに記録しました（何か押してね）
click left 300 380
wait 100
key esc
key enter
key esc
