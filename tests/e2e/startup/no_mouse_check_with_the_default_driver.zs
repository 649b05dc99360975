# -i says that an NEC driver is installed, so the machine provides one when
# ZIRED_MOUSE does not name a driver: the editor then reads the buttons and
# the keys as usual. (With the default driver the left button read as held
# for ever and no key was ever read.)
#! copy: startup/vodad.ptn
#! args: -i
wait 100
expect text 1 1 マウスドライバのチェックを行いません
key enter
wait 1500
click left 100 105
wait 20
expect pixel 100 105 7
key tab
expect pixel 520 260 0
click left 100 105
wait 20
expect pixel 100 105 0
key esc
expect text 24 14 終了しますか？(YES-> 左 NO-> 右)
key enter
key esc
