# -h prints the help whatever plain words follow it, also one that cannot be
# written in Shift_JIS.
#! args: -h 😀
#! status: 1
#! check: printf 'ZireD version  0.99d\nLast Modified  Jul 16 1995\n\n' | cat - $FIXTURES/startup/usage.txt | cmp - stdout.txt
#! check: test ! -s stderr.txt
