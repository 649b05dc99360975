#! program: driver
#! env: ZIRED_HOST=window
#! env: DISPLAY=
#! env: WAYLAND_DISPLAY=
#! env: XDG_RUNTIME_DIR=
#! status: 1
#! check: head -1 stderr.txt | grep -qx "zired: ウィンドウを開くディスプレイがありません / there is no display to open the window on (.*)\."
#! check: grep -q "ZIRED_HOST=headless" stderr.txt
#! check: ! grep -v -e "^zired: " -e "^ウィンドウなしで動かすには、" -e "^  ZIRED_HOST=headless" stderr.txt
# Without a display the window host says so, says how to run headless, and
# ends with status 1 when the program first waits for the user; no library
# adds lines of its own. The Windows build says the same where it has no
# desktop to show a window on (Wine without an X server).
key esc
