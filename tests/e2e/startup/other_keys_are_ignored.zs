# Letters, Tab, a cursor key and XFER (no character, scan code 35h, which is
# "5") leave the confirmation waiting; Enter then starts the editor.
#! copy: startup/vodad.ptn
wait 100
key a
key tab
key down
key 0x3500
key Q
wait 200
expect text 7 1 [確認]
expect text 2 1 パターン             : vodad.ptn
key enter
# The editor comes up; leave it without saving.
wait 1500
key esc
key enter
key esc
