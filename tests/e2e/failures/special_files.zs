# Names that are no regular file are never waited on nor taken: the pattern
# file, the background, the splash and the effect file are FIFOs (which
# nobody writes), and the palette file is a link to /dev/zero, which never
# ends. The start-up finds none of them and goes on at once; the intro runs
# without its file; the load tool and the save tool say they cannot open
# the FIFO, no backup is made of it, and it stays a FIFO.
#! args: -e -t -pzero
#! windows: no (no FIFOs nor /dev/zero there: tests/e2e/windows/device_names.zs is its case)
#! before: mkfifo vodad.ptn zired.mag rokum.mag vodad.efs && ln -s /dev/zero zero.ptn
#! check: grep -q 'パターンファイル vodad.ptn がありません' stdout.txt
#! check: grep -q 'パレット情報ファイル zero.ptn がありません' stdout.txt
#! check: test -p vodad.ptn && test -p zired.mag && test -L zero.ptn && test ! -s stderr.txt
#! check: [ "$(ls)" = "$(printf 'rokum.mag\nstderr.txt\nstdout.txt\nvodad.efs\nvodad.ptn\nzero.ptn\nzired.mag')" ]
wait 100
key enter
wait 6000
expect pixel 369 21 0
click right 550 215
wait 20
expect text 24 14 パターンファイルがオープンできない！（何か押してね）
click left 300 380
wait 1000
click left 550 215
type vodad
key enter
wait 1000
expect text 24 14 パターンファイルがオープンできない！（何か押してね）
click left 300 380
wait 1000
click left 105 25
click right 580 215
wait 20
expect text 24 14 セーブファイルがオープンできない！（何か押してね）
click left 300 380
wait 200
key esc
key enter
key esc
