# -h prints the version and the usage and ends with status 1; later words
# are not looked at.
#! args: -h -x
#! status: 1
#! check: printf 'ZireD version  0.99d\nLast Modified  Jul 16 1995\n\n' | cat - $FIXTURES/startup/usage.txt | cmp - stdout.txt
#! check: test ! -s stderr.txt
