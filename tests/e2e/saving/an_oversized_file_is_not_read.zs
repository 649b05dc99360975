# A file far larger than any pattern file (a sparse 8 MiB here; a 2 GB one
# took seconds to read whole) is not read: the start-up says the pattern
# file is not there and standard error says why; a save over it writes the
# set and makes no backup of it, saying so; ptntool refuses it too.
#! windows: no (a sparse file)
#! args: -c1 -lbig
#! before: truncate -s 8M big.ptn
#! check: cmp big.ptn "$FIXTURES/selector/blank_one.ptn" && test ! -e big.bak
#! check: [ "$(cat stderr.txt)" = "$(printf '%s\n' 'zired: big.ptn はパターンファイルにしては大きすぎます / big.ptn is too large for a pattern file (more than 4 MiB); it is not read' 'zired: big.ptn のバックアップを big.bak に残せませんでした / no backup of big.ptn could be kept as big.bak (the file is larger than a pattern file can be); the save goes on without one')" ]
#! check: truncate -s 8M huge.ptn && ! "$PTNTOOL" info huge.ptn 2> info.txt && grep -qx 'ptntool: cannot read huge.ptn: it is larger than a pattern file can be' info.txt
wait 100
expect text 1 1 パターンファイル big.ptn がありません
key enter
wait 1500
click right 580 215
wait 20
expect text 24 14 big.ptnに記録しました（何か押してね）
click left 300 380
wait 100
key esc
key enter
key esc
