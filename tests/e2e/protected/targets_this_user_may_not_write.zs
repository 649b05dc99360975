# Saves to files that this user may not write are refused, and nothing on
# disk changes: not the file, its mode or its owner, and no backup is made.
# none.ptn (mode 000) cannot even be read at the start, so the set in
# memory is the built-in one, which must not take its place; ro.ptn is the
# user's own, read-only; theirs.ptn is another user's 0644 file in a folder
# this user may write. Each save says it cannot open the file, the save at
# exit too, and leaving without a save ends the editor.
#! as: nobody
#! args: -lnone -snone
#! copy: editor/two_colours.ptn ro.ptn
#! copy: editor/two_colours.ptn none.ptn
#! copy: editor/two_colours.ptn theirs.ptn
#! before: chown nobody ro.ptn none.ptn && chmod 0444 ro.ptn && chmod 0000 none.ptn
#! check: grep -q 'パターンファイル none.ptn がありません' stdout.txt
#! check: for f in ro none theirs; do cmp $f.ptn "$FIXTURES/editor/two_colours.ptn" || exit 1; done
#! check: [ "$(stat -c '%n %a %U' *.ptn)" = "$(printf 'none.ptn 0 nobody\nro.ptn 444 nobody\ntheirs.ptn 644 root')" ]
#! check: [ "$(ls)" = "$(printf 'none.ptn\nro.ptn\nstderr.txt\nstdout.txt\ntheirs.ptn')" ]
key enter
wait 1500
click left 105 25
click right 580 215
wait 20
expect text 24 14 セーブファイルがオープンできない！（何か押してね）
click left 300 380
wait 100
click left 580 215
type ro
key enter
wait 1000
expect text 24 14 上書きしますか？(YES -> 左 NO -> 右)
key enter
wait 50
expect text 24 14 セーブファイルがオープンできない！（何か押してね）
click left 300 380
wait 1000
click left 580 215
type theirs
key enter
wait 1000
key enter
wait 50
expect text 24 14 セーブファイルがオープンできない！（何か押してね）
click left 300 380
wait 1000
key esc
key enter
key enter
wait 50
expect text 24 14 セーブファイルがオープンできない！（何か押してね）
click left 300 380
wait 200
key esc
key enter
key esc
