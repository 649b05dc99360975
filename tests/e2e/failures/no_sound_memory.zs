# The kit's share of the memory too small for the intro's sound driver:
# "メモリが足りません" on the console, the intro runs silent (the effect
# file is still read, with what memory there is), and the editor starts
# and ends as usual with the pattern file untouched.
#! args: -t
#! copy: pictures/vodad.efs
#! copy: editor/two_colours.ptn vodad.ptn
#! env: ZIRED_KIT_MEMORY=16000
#! env: ZIRED_AUDIO_OUT=intro.wav
#! check: grep -q 'メモリが足りません' stdout.txt
#! check: test ! -s stderr.txt
#! check: [ -z "$($BUILD/tests/tools/wav_tones intro.wav)" ]
#! check: cmp vodad.ptn "$FIXTURES/editor/two_colours.ptn" && test ! -e vodad.bak
key enter
wait 6000
expect text 24 14                                   
expect pixel 369 21 7
key esc
key enter
key esc
