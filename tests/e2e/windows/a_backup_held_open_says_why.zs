# A backup name that another program holds open, without the sharing that
# putting a new file in its place needs (here the editor's own sound file,
# ZIRED_AUDIO_OUT=vodad.bak), keeps the save from its backup: the line on
# standard error says why, and the save goes on.
#! windows: only
#! env: ZIRED_AUDIO_OUT=vodad.bak
#! copy: startup/vodad.ptn
#! check: grep -qF 'no backup of vodad.ptn could be kept as vodad.bak (another program has the file open); the save goes on without one' stderr.txt
wait 100
key enter
wait 1500
# A right click on the save tool saves to the save file.
click right 582 217
wait 100
expect text 24 14 vodad.ptnに記録しました（何か押してね）
key enter
key esc
key enter
key esc
