# A key typed while the completed name is shown, before the no-such-file
# message comes, ends that message as soon as it is shown; the dialog then
# asks for a name again.
#! check: test ! -e nothere.ptn
key enter
wait 1500
click left 550 215
type nothere
key enter
key x
wait 1000
expect text 24 14                                         
expect text 12 26                              
expect text 11 26 Load File
key esc
wait 100
expect text 11 26          
key esc
key enter
key esc
