# -i starts without a mouse driver and says that it does not look for one.
#! copy: startup/vodad.ptn
#! env: ZIRED_MOUSE=none
#! args: -i
#! status: 1
wait 100
expect text 1 1 マウスドライバのチェックを行いません
expect text 3 1 パターン             : vodad.ptn
expect text 8 1 [確認]
key enter
# The editor comes up; without a driver it reads the left button as held and
# never looks at the keys, so only a break ends it.
wait 1500
break
