# A file far larger than any pattern file (a sparse 8 MiB here; a 2 GB one
# took seconds to read whole) is not read: the start-up says the pattern
# file, or the palette file of -p, is not there, and standard error says
# why. Nor is it saved over, since no backup of it can be kept: the save
# says it cannot open the file, standard error says why, and the file stays
# as it was. ptntool refuses it too.
#! windows: no (a sparse file)
#! args: -c1 -lbig -phuge
#! before: truncate -s 8M big.ptn huge.ptn
#! check: [ "$(stat -c %s big.ptn)" = 8388608 ] && cmp -n 8388608 big.ptn /dev/zero && test ! -e big.bak
#! check: [ "$(cat stderr.txt)" = "$(printf '%s\n' 'zired: big.ptn はパターンファイルにしては大きすぎます / big.ptn is too large for a pattern file (more than 4 MiB); it is not read' 'zired: huge.ptn はパターンファイルにしては大きすぎます / huge.ptn is too large for a pattern file (more than 4 MiB); it is not read' 'zired: big.ptn はパターンファイルにしては大きすぎるので上書きしません / big.ptn is too large for a pattern file (more than 4 MiB); no backup of it can be kept, so it is not saved over')" ]
#! check: ! "$PTNTOOL" info huge.ptn 2> info.txt && grep -qx 'ptntool: cannot read huge.ptn: it is larger than a pattern file can be' info.txt
wait 100
expect text 1 1 パターンファイル big.ptn がありません
expect text 2 1 パレット情報ファイル huge.ptn がありません
key enter
wait 1500
click right 580 215
wait 20
expect text 24 14 セーブファイルがオープンできない！（何か押してね）
click left 300 380
wait 100
key esc
key enter
key esc
