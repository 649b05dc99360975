# import writes through the program's own writer after a backup of the file
# it replaces; --count sets how many characters the file holds, and without
# it the file keeps its own count: 27 for a new file or one that held only a
# palette.
#! program: ptntool
#! before: cp "$SRC/examples/demo.ptn" set.ptn
#! before: "$PTNTOOL" export "$FIXTURES/startup/vodad.ptn" other.png --scale 2
#! args: import other.png set.ptn --count 5
#! check: cmp set.bak "$SRC/examples/demo.ptn"
#! check: test "$(stat -c %s set.ptn)" = 5694
#! check: "$PTNTOOL" info set.ptn | grep -qx "characters: 5"
#! check: "$PTNTOOL" import other.png set.ptn && test "$(stat -c %s set.ptn)" = 5694 && test "$(stat -c %s set.bak)" = 5694
#! check: "$PTNTOOL" import other.png new.ptn && test "$(stat -c %s new.ptn)" = 29674
#! check: head -n 22 "$SRC/examples/demo.ptn" > colours.ptn && "$PTNTOOL" import other.png colours.ptn && test "$(stat -c %s colours.ptn)" = 29674
