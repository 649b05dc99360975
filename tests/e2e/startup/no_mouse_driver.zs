# Without a mouse driver the program says so on standard error, without a
# line end, and ends with status 1.
#! env: ZIRED_MOUSE=none
#! status: 1
#! check: printf 'マウスドライバを組み込んでください' | cmp - stderr.txt
#! check: test ! -s stdout.txt
