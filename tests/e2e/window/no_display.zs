#! program: driver
#! env: ZIRED_HOST=window
#! env: DISPLAY=
#! env: WAYLAND_DISPLAY=
#! env: XDG_RUNTIME_DIR=
#! status: 1
#! windows: no (a Windows session always has its desktop)
#! check: grep -q "no display" stderr.txt
#! check: grep -q "ZIRED_HOST=headless" stderr.txt
#! check: ! grep -v -e "^zired: " -e "^To run without a window" -e "^  ZIRED_HOST=headless" stderr.txt
# Without a display the window host says so, says how to run headless, and
# ends with status 1 when the program first waits for the user; no library
# adds lines of its own.
key esc
