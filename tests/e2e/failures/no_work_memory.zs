# Too little free memory for the work block: the message stands on the
# bottom line and, since no window ever opens for a program that ends
# before it waits, on the standard error stream too; status 1, and the
# pattern file is not touched.
#! copy: editor/two_colours.ptn vodad.ptn
#! env: ZIRED_DOS_MEMORY=200000
#! status: 1
#! check: test ! -s stdout.txt
#! check: grep -qx 'メモリが確保できません' stderr.txt
#! check: cmp vodad.ptn "$FIXTURES/editor/two_colours.ptn" && test ! -e vodad.bak
expect text 24 14 メモリが確保できません
