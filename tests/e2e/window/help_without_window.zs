#! args: -h
#! env: ZIRED_HOST=window
#! env: DISPLAY=
#! env: WAYLAND_DISPLAY=
#! status: 1
#! check: grep -q "ZireD version" stdout.txt
#! check: ! grep -q "no display" stderr.txt
# The window opens only when the program first waits for the user: the usage
# text goes to the terminal, and no display is needed for it.
