# info --strict fails on a file the editor reads as nothing, and on rows no
# section takes: an empty file, 100,000 NUL bytes, and a set followed by
# 10,000 stray rows after its end.
#! program: ptntool
#! args: info empty.ptn --strict
#! status: 1
#! before: : > empty.ptn && head -c 100000 /dev/zero > zeros.ptn
#! before: { cat "$SRC/examples/demo.ptn"; for i in $(seq 10000); do echo 0123456789ABCDEF0123456789ABCDEF; done; } > stray.ptn
#! check: grep -qx 'ptntool: empty.ptn has 1 problem' stderr.txt && grep -qx '  line 1: no .palette or .bitdata section: the editor reads nothing from the file' stdout.txt
#! check: ! "$PTNTOOL" info zeros.ptn --strict > zeros.txt 2>&1 && grep -qx 'ptntool: zeros.ptn has 1 problem' zeros.txt
#! check: ! "$PTNTOOL" info stray.ptn --strict > stray.txt 2>&1 && grep -qx 'ptntool: stray.ptn has 10,000 problems' stray.txt && grep -qx '  line 917: a row of dots outside the .bitdata section (passed over)' stray.txt
