# -t with rokum.mag and vodad.efs: after the confirmation the splash fades in
# from black (one retrace, then 17 levels of two retraces each), stands for
# 100 retraces and vanishes at once; its palette stays while the intro runs.
# Enter comes at 1000 ms; the fade starts at the next retrace, 1010.3 ms,
# and a retrace lasts 17.72 ms. Each check sits in the middle of a step.
# Register 15 of the picture is red 15, green 14, blue 5 at full level.
#! args: -t
#! before: $BUILD/tests/tools/make_mag rokum.mag splash
#! copy: pictures/vodad.efs
#! check: test ! -s stderr.txt
#! check: test -e editor.txt
wait 1000
key enter
# 1030 ms: black, the picture already on the displayed page.
expect palette 15 0 0 0
expect pixel 620 200 15
# 1170 ms: level 24.
wait 140
expect palette 15 3 3 1
# 1312 ms: level 48.
wait 142
expect palette 15 7 6 2
# 1595 ms: level 96, the last step below 100.
wait 283
expect palette 15 14 13 4
expect palette 8 7 0 1
# 1630 ms: level 100.
wait 35
expect palette 15 15 14 5
# 3376 ms: still standing; at 3385.3 ms page 0 is cleared in one step.
wait 1746
expect pixel 620 200 15
expect pixel 20 200 0
wait 19
expect pixel 620 200 0
expect pixel 300 100 0
expect palette 15 15 14 5
# The intro follows at once: its message is on row 24 forty retraces after
# the splash, 4094.3 to 4112.0 ms, over the blank page in the picture's
# palette.
wait 705
expect text 24 31 Are you a Designer?
expect palette 15 15 14 5
expect pixel 620 200 0
# The intro ends at 7142.9 ms; then the editor screen in the pattern's colours.
wait 5000
expect text 23 5 x:
# The script got this far: the program did not end before its checks.
text editor.txt
expect palette 15 10 10 10
key esc
key enter
key esc
