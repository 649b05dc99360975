# Settings that name files in Japanese reach the program as they were
# written: this script is played as 台本.zs, and the beeper's sound goes to
# 音.wav, under no other name. Esc at the confirmation ends the run (status
# 1); a script that could not be read would end it before the start (2).
#! before: cp "$SRC/tests/e2e/startup/non_ascii_settings.zs" 台本.zs
#! env: ZIRED_SCRIPT=台本.zs
#! env: ZIRED_AUDIO_OUT=音.wav
#! status: 1
#! check: test -s 音.wav
#! check: [ "$(ls | grep -v -x -e stdout.txt -e stderr.txt | sort | tr '\n' ' ')" = "台本.zs 音.wav " ]
wait 100
key esc
