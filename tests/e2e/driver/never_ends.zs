#! program: driver
#! status: 1
#! check: [ "$(cat stderr.txt)" = "スクリプトが終わってもプログラムが終わりません / script ended; program still running" ]
# The driver waits for Esc, which never comes: 10 s after the script the host
# breaks the program.
move 5 5
