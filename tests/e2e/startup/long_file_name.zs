# A file name that leaves no room for ".ptn" or ".bak" in its field is
# refused with status 1 before anything is read.
#! args: -s0123456789012345678901234567890123456789012345678901234567890123456789012345
#! status: 1
#! check: grep -q "^オプション -s のファイル名が長すぎます（75バイトまで） '-s0123456789012345678901234567890123456789012345678901234567890123456789012345'$" stderr.txt
#! check: test ! -s stdout.txt
