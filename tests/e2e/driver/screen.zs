#! program: driver
#! check: ZIRED_HOST=headless $BUILD/tests/zired_driver compare screen.png $FIXTURES/driver/screen.png
#! check: [ "$(ZIRED_HOST=headless $BUILD/tests/zired_driver compare pointer.png screen.png)" = "54 dots differ" ]
#! check: diff screen.txt $FIXTURES/driver/screen.txt
#! check: gunzip -c $FIXTURES/driver/screen.pgm.gz | cmp - screen.pgm
#! check: grep -qx "コンソール：セーブしますか？" stdout.txt
# The driver's known screen: graphics through the palette, Japanese text in
# several colours over them, as a picture, as text and as colour indices.
# The pointer (the driver centres it) shows only in the second picture.
wait 100
expect palette 3 15 0 15
expect palette 8 7 7 7
expect pixel 0 0 7
expect pixel 20 300 0
expect pixel 40 339 1
expect pixel 395 300 15
expect pixel 420 300 9
expect pixel 631 390 9
expect pixel 420 320 15
expect pixel 450 320 0
expect text 2 3 漢字の表示：ブロック破壊パターン
expect text 3 3 ﾊﾝｶｸｶﾀｶﾅ ASCII 0123 (L/R)
expect text 4 3 コンソール：セーブしますか？
expect text 25 1 最下行 row 25
expect pointer 320 200
shot screen.png
shot pointer.png pointer
text screen.txt
indices screen.pgm
key esc
