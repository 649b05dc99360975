# Too little free memory for the work block: status 1, and no summary.
#! copy: startup/vodad.ptn
#! env: ZIRED_DOS_MEMORY=200000
#! status: 1
#! check: test ! -s stdout.txt
