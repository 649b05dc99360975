# --help is the usual long option: English text on standard output, status 0,
# naming every option, the settings and the keys of the window. No window
# opens for it, and the machine's -h is left as it was.
#! args: --help
#! env: ZIRED_HOST=window
#! env: DISPLAY=
#! env: WAYLAND_DISPLAY=
#! check: head -1 stdout.txt | grep -qx 'Usage: zired \[FILE.ptn\] \[OPTION\]...'
#! check: for w in -l -s -p -c -m -g -e -t -i -v --version ZIRED_SCALE ZIRED_MOUSE ZIRED_MOUSE_CAPTURE ZIRED_HOST ZIRED_SCRIPT ZIRED_RECORD ZIRED_AUDIO_OUT ZIRED_WRITE_US ZIRED_DOS_MEMORY ZIRED_KIT_MEMORY F11 F12 Ctrl-C Pause .bak .sav; do grep -q -e "$w" stdout.txt || { echo "no $w"; exit 1; }; done
#! check: test ! -s stderr.txt
