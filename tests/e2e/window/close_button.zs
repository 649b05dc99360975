#! program: driver
#! window: compare
# The close button only asks: the request waits for the program, which here
# never takes it, so the driver goes on painting until Esc.
wait 100
close
wait 300
click left 50 60
expect pixel 50 60 15
shot after_close.png
key esc
