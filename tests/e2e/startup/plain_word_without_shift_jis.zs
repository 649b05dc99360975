# Words that do not begin with a minus sign are ignored, also those that
# cannot be written in Shift_JIS; only an option, which may name a file, is
# refused for that, and a plain word ending in .ptn, which names the file to
# edit.
#! copy: startup/vodad.ptn
#! args: 😀 -c5 naïve😀.txt
#! status: 1
#! check: test ! -s stderr.txt
#! check: ZIRED_HOST=headless $ZIRED -l😀 > o.txt 2> e.txt; test $? = 1
#! check: test ! -s o.txt && grep -qx "zired: Shift_JIS で書けない語です / the option '-l😀' cannot be written in Shift_JIS" e.txt
#! check: ZIRED_HOST=headless $ZIRED naïve😀.PTN > o.txt 2> e.txt; test $? = 1
#! check: test ! -s o.txt && grep -qx "zired: Shift_JIS で書けない語です / the file name 'naïve😀.PTN' cannot be written in Shift_JIS" e.txt
wait 100
expect text 2 1 パターン             : vodad.ptn
expect text 5 1 セーブキャラクター数 :  5
key esc
