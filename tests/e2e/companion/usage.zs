# Usage errors name the problem and show the usage on stderr with status 2;
# --help prints it on stdout; a file that cannot be read fails with status 1.
#! program: ptntool
#! args:
#! status: 2
#! check: grep -q "^usage: ptntool COMMAND" stderr.txt
#! check: "$PTNTOOL" --help | grep -q "import IN.png OUT.ptn \[--count N\]"
#! check: "$PTNTOOL" export a.ptn 2> few.txt; test $? = 2 && grep -qx "usage: ptntool export FILE.ptn OUT.png \[--scale N\]" few.txt
#! check: "$PTNTOOL" export a.ptn b.png --scale 17 2> scale.txt; test $? = 2 && grep -q -- "--scale takes a whole number from 1 to 16" scale.txt
#! check: "$PTNTOOL" import a.png b.ptn --size 3 2> option.txt; test $? = 2 && grep -q "has no option --size" option.txt
#! check: "$PTNTOOL" export missing.ptn b.png 2> missing.txt; test $? = 1 && grep -qx "ptntool: cannot open missing.ptn: No such file or directory" missing.txt && test ! -e b.png
