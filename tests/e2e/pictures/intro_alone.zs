# -t with only vodad.efs: the intro alone, without the splash's 135 retraces
# and without starting the graphics. Enter comes at 1000 ms, the first
# retrace after it at 1010.3 ms and a retrace lasts 17.72 ms: effect 15
# starts at 1169.8 ms and three more times 10 retraces apart; from 1701.5 ms
# the message rises one row a retrace, from 1967.4 ms it blinks on row 9
# for 96 retraces, at 3686.6 ms it goes, and at 4750 ms the screen is
# cleared for the editor. Effect 15 is ten steps of 1000 Hz and ten of
# 2000 Hz; only its last start plays out, 100 ms of each.
#! args: -t
#! copy: pictures/vodad.efs
#! env: ZIRED_AUDIO_OUT=intro.wav
#! check: test ! -s stderr.txt
#! check: test -e editor.txt
#! check: [ -z "$(sed -n 24p rising_1.txt)" ] && [ -z "$(sed -n 24p before.txt)" ]
#! check: grep -qx ' *Are you a Designer?' rising_1.txt && [ "$(sed -n 23p rising_1.txt)" = "$(sed -n 24p rising_0.txt)" ]
#! check: [ "$(grep -c Designer blinking.txt)" = 1 ] && sed -n 9p blinking.txt | grep -qx ' \{30\}Are you a Designer?'
#! check: ! grep -q Designer gone.txt
#! check: $BUILD/tests/tools/wav_tones intro.wav > tones.txt
#! check: awk -f $SRC/tests/e2e/pictures/intro_tones.awk tones.txt
wait 1000
key enter
text before.txt
# 1710 ms: the message on row 24, then row 23 at 1728 ms.
wait 680
expect text 24 31 Are you a Designer?
text rising_0.txt
wait 18
expect text 23 31 Are you a Designer?
text rising_1.txt
# 1975 ms: on row 9, with no copy left below it; 3700 ms: gone.
wait 247
text blinking.txt
wait 1725
text gone.txt
# The editor screen comes up after the clearing.
wait 2000
expect text 23 5 x:
# The script got this far: the program did not end before its checks.
text editor.txt
key esc
key enter
key esc
