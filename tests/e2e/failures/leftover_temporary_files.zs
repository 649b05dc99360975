# Leftovers of saves that were killed never block a save: a thousand
# ZIREDnnn.$$$ files, as the old fixed names were, and a link under such a
# name, are all left alone, and the save leaves no file of its own behind.
#! args: -c1 -sart
#! copy: editor/two_colours.ptn art.ptn
#! before: for i in $(seq -w 0 999); do printf kept > "ZIRED$i.\$\$\$"; done
#! before: printf victim > victim && rm 'ZIRED000.$$$' && ln -s victim 'ZIRED000.$$$'
#! check: cmp art.ptn "$FIXTURES/selector/blank_one.ptn" && cmp art.bak "$FIXTURES/editor/two_colours.ptn"
#! check: [ "$(cat victim)" = victim ] && test -L 'ZIRED000.$$$'
#! check: [ "$(cat ZIRED*.\$\$\$ | wc -c)" = 4002 ] && [ "$(ls | wc -l)" = 1005 ]
key enter
wait 1500
click right 580 215
wait 20
expect text 24 14 art.ptnに記録しました（何か押してね）
click left 300 380
wait 100
key esc
key enter
key esc
