#! program: driver
#! env: ZIRED_HOST=window
#! env: ZIRED_SCRIPT=played.zs
#! env: ZIRED_RECORD=./played.zs
#! before: printf 'wait 10\nkey esc\n' > played.zs
#! status: 2
#! check: grep -q "names the script" stderr.txt
#! check: grep -qx "key esc" played.zs
# A recording never goes over the script being played: the run is refused
# and the script is left as it was.
