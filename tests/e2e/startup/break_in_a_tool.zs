# Ctrl-C while a tool waits for a click ends the program through the
# shutdown: status 1, the text screen clear, the cursor and the function-key
# row back, and the standard palette in place of the file's.
#! copy: editor/two_colours.ptn vodad.ptn
#! status: 1
#! check: cmp vodad.ptn "$FIXTURES/editor/two_colours.ptn"
wait 100
key enter
wait 1500
expect palette 2 15 15 0
click left 380 180
wait 300
expect text 24 14 始点は？
break
wait 500
expect palette 2 15 0 0
expect palette 8 7 7 7
expect text 24 14                    
expect text 25 4  F1
