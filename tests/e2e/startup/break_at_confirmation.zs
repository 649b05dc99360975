# A break before the editor runs ends the program at once with status 1.
#! copy: startup/vodad.ptn
#! status: 1
#! check: grep -qx '\[確認\]' stdout.txt
wait 100
break
