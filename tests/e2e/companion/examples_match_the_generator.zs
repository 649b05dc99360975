# The committed examples are what make-examples writes, byte for byte; a
# second run over them is fine, but a file that differs is never replaced
# without --force.
#! program: ptntool
#! args: make-examples out
#! check: diff -r out "$SRC/examples"
#! check: "$PTNTOOL" make-examples out
#! check: echo mine > out/vodad.efs; ! "$PTNTOOL" make-examples out 2> refused.txt && grep -q "out/vodad.efs is there and differs" refused.txt && grep -qx mine out/vodad.efs
#! check: "$PTNTOOL" make-examples out --force && cmp out/vodad.efs "$SRC/examples/vodad.efs"
