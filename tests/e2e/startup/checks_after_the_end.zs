# Checks that come after the program has ended look at the screen as it was
# left: here the console restored by Esc at the confirmation.
#! status: 1
wait 100
key esc
wait 500
expect text 1 1          
expect text 25 4  F1
text after.txt
#! check: test -s after.txt
