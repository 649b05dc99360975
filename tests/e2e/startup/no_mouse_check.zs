# -i starts without a mouse driver and says that it does not look for one.
#! copy: startup/vodad.ptn
#! env: ZIRED_MOUSE=none
#! args: -i
wait 100
expect text 1 1 マウスドライバのチェックを行いません
expect text 3 1 パターン             : vodad.ptn
expect text 8 1 [確認]
key enter
