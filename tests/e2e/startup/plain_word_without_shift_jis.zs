# Words that do not begin with a minus sign are ignored, also those that
# cannot be written in Shift_JIS; only an option, which may name a file, is
# refused for that.
#! copy: startup/vodad.ptn
#! args: 😀 -c5 naïve😀.ptn
#! status: 1
#! check: test ! -s stderr.txt
#! check: ZIRED_HOST=headless $ZIRED -l😀 > o.txt 2> e.txt; test $? = 1
#! check: test ! -s o.txt && grep -qx "zired: the option '-l😀' cannot be written in Shift_JIS" e.txt
wait 100
expect text 2 1 パターン             : vodad.ptn
expect text 5 1 セーブキャラクター数 :  5
key esc
