# A file with a great many bad lines: info and export keep the first ten
# problems of each kind with their lines and count the rest; --strict still
# fails on any.
#! program: ptntool
#! before: { printf '\n.palette\n\n'; yes 'no entry' | head -n 200000; printf '/\n.bitdata\n'; sed -n '/^\.bitdata/,$p' "$SRC/examples/demo.ptn" | tail -n +2; printf '.x\n.y\n'; } > many.ptn
#! args: info many.ptn
#! check: grep -qx "problems: 200,002" stdout.txt
#! check: grep -qx "  line 4: palette text that is no entry of four numbers (passed over)" stdout.txt && grep -qx "  line 13: palette text that is no entry of four numbers (passed over)" stdout.txt && ! grep -q "line 14:" stdout.txt
#! check: grep -qx "  line 200899: a line that starts with \".\" but names no section (passed over)" stdout.txt
#! check: grep -qx "  and 199,990 more: palette text that is no entry of four numbers (passed over)" stdout.txt
#! check: test "$(grep -c '^  ' stdout.txt)" = 13
#! check: "$PTNTOOL" info many.ptn --strict > /dev/null 2> strict.txt; test $? = 1 && grep -qx "ptntool: many.ptn has 200,002 problems" strict.txt
#! check: "$PTNTOOL" export many.ptn sheet.png 2> export.txt && test "$(wc -l < export.txt)" = 13 && grep -qx "ptntool: warning: many.ptn: and 199,990 more: palette text that is no entry of four numbers (passed over)" export.txt
