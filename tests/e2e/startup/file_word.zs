# A file manager passes the file as a plain word: Mine.PTN is read with its
# palette and saved to, and no vodad.ptn is made. The start-up summary shows
# it as it would show -lMine.PTN.
#! copy: startup/foo.ptn Mine.PTN
#! args: Mine.PTN
#! check: test ! -e vodad.ptn
#! check: cmp Mine.bak "$FIXTURES/startup/foo.ptn"
#! check: ! cmp -s Mine.PTN "$FIXTURES/startup/foo.ptn"
#! check: "$PTNTOOL" info Mine.PTN --strict > /dev/null
wait 100
expect text 2 1 パターン             : Mine.PTN
expect text 3 1 パレット情報         : Mine.PTN
expect text 4 1 セーブファイル       : Mine.PTN
key enter
wait 1500
click left 35 25
wait 20
key esc
key enter
key enter
wait 20
expect text 24 14 Mine.PTNに記録しました（何か押してね）
click left 300 380
