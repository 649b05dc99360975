# Patterns from foo.ptn, the palette from col.ptn, saved to bar.ptn, five
# characters; -t without rokum.mag and vodad.efs and -e without zired.mag
# change nothing that shows.
#! copy: startup/foo.ptn
#! copy: startup/col.ptn
#! args: -t -sbar -e -lfoo -pcol -c5 -m3 -g4
wait 100
expect text 2 1 パターン             : foo.ptn
expect text 3 1 パレット情報         : col.ptn
expect text 4 1 セーブファイル       : bar.ptn
expect text 5 1 セーブキャラクター数 :  5
key space
# The editor comes up; leave it without saving.
wait 1500
key esc
key enter
key esc
