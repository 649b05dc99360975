# info lists the palette, the characters and every problem the reader passes
# over with its line; --strict turns any problem into a failure.
#! program: ptntool
#! copy: companion/problems.ptn
#! args: info problems.ptn
#! check: diff -u "$FIXTURES/companion/problems.info.txt" stdout.txt
#! check: "$PTNTOOL" info problems.ptn --strict > /dev/null 2> strict.txt; test $? = 1 && grep -qx "ptntool: problems.ptn has 7 problems" strict.txt
#! check: "$PTNTOOL" info --strict "$SRC/examples/demo.ptn" > clean.txt && grep -qx "problems: none" clean.txt && grep -qx "characters: 27" clean.txt
