# import writes through the program's own writer after a backup of the file
# it replaces; --count sets how many characters the file holds.
#! program: ptntool
#! before: cp "$SRC/examples/demo.ptn" set.ptn
#! before: "$PTNTOOL" export "$FIXTURES/startup/vodad.ptn" other.png --scale 2
#! args: import other.png set.ptn --count 5
#! check: cmp set.bak "$SRC/examples/demo.ptn"
#! check: test "$(stat -c %s set.ptn)" = 5694
#! check: "$PTNTOOL" info set.ptn | grep -qx "characters: 5"
