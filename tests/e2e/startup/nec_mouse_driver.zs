# The NEC driver's dialect: the check confines the pointer and puts it at
# the top left corner.
#! copy: startup/vodad.ptn
#! env: ZIRED_MOUSE=nec
wait 100
expect pointer 0 0
move 639 399
expect pointer 639 399
expect text 7 1 [確認]
key enter
# The editor comes up; leave it without saving.
wait 1500
key esc
key enter
key esc
