# ZIRED_AUDIO_OUT that cannot take the sound fails the run as a shot that
# cannot be written does: /dev/full (a full disk) says so and gives status
# 4, and a FIFO without a reader is refused at once, before the script
# starts, instead of waiting for ever.
#! windows: no (/dev/full and FIFOs)
#! env: ZIRED_AUDIO_OUT=/dev/full
#! status: 4
#! check: grep -qx 'cannot write /dev/full: No space left on device' stderr.txt
#! check: mkfifo pipe.wav && echo "key esc" > esc.zs && ZIRED_HOST=headless ZIRED_SCRIPT=esc.zs ZIRED_AUDIO_OUT=pipe.wav timeout 20 "$ZIRED" > /dev/null 2> fifo.txt; [ $? = 2 ] && grep -qx 'cannot write pipe.wav: No such device or address' fifo.txt
wait 1000
key esc
