# Read-only is the file's mode, for root too, whom the system would let
# write: a 0444 ro.ptn is not saved over (nor backed up), and a 0444 a.bak
# stays as it was while a.ptn is saved, with a line that says so.
#! windows: no (file modes; tests/e2e/windows/read_only_file.zs is its case)
#! args: -c1 -sa
#! copy: editor/two_colours.ptn a.ptn
#! copy: editor/two_colours.ptn ro.ptn
#! before: [ "$(id -u)" = 0 ] || { echo "root passes by modes only when the tests run as root"; exit 77; }
#! before: printf old > a.bak && chmod 0444 a.bak ro.ptn
#! check: cmp a.ptn "$FIXTURES/selector/blank_one.ptn" && [ "$(cat a.bak)" = old ]
#! check: cmp ro.ptn "$FIXTURES/editor/two_colours.ptn" && test ! -e ro.bak
#! check: [ "$(stat -c '%n %a' a.bak ro.ptn)" = "$(printf 'a.bak 444\nro.ptn 444')" ]
#! check: grep -qx 'zired: .* / no backup of a.ptn could be kept as a.bak (it may not be written, and stays as it was); the save goes on without one' stderr.txt
key enter
wait 1500
click right 580 215
wait 20
expect text 24 14 a.ptnに記録しました（何か押してね）
click left 300 380
wait 100
click left 580 215
type ro
key enter
wait 1000
key enter
wait 50
expect text 24 14 セーブファイルがオープンできない！（何か押してね）
click left 300 380
wait 1000
key esc
key enter
key esc
