# Esc at the confirmation cancels the start with status 1.
#! copy: startup/vodad.ptn
#! status: 1
#! check: grep -qx '\[確認\]' stdout.txt
#! check: test ! -s stderr.txt
wait 100
expect text 7 1 [確認]
key esc
