# The window's close button at the confirmation cancels as Esc does.
#! copy: startup/vodad.ptn
#! status: 1
#! check: test ! -s stderr.txt
wait 100
close
