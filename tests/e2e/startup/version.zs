# -v prints the version text alone and ends with status 1.
#! args: -lfoo -V
#! status: 1
#! check: printf 'ZireD version  0.99d\nLast Modified  Jul 16 1995\n' | cmp - stdout.txt
#! check: test ! -s stderr.txt
