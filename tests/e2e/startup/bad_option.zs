# A letter that is no option: the error on standard error, then an empty
# line and the usage on standard output, status 1.
#! args: -lfoo -Xyz
#! status: 1
#! check: printf "オプションの指定が間違っています '-Xyz'\n" | cmp - stderr.txt
#! check: printf '\n' | cat - $FIXTURES/startup/usage.txt | cmp - stdout.txt
