#! program: driver
#! env: ZIRED_MOUSE=nec
# The same buttons through the NEC dialect of the mouse driver.
wait 100
click left 100 100
click right 120 100
expect pixel 100 100 15
expect pixel 120 100 2
key esc
