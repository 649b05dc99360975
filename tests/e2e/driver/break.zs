#! program: driver
#! status: 1
#! check: [ ! -s stderr.txt ]
# The break ends a program without a break handler with status 1.
wait 20
break
