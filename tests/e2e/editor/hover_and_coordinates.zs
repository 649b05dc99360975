# The coordinate display and the hover texts of the tool panel and the
# character selector, at the edges of their cells.
key enter
wait 1500
expect text 23 5 x:   y:   
move 32 20
wait 10
expect text 23 5 x:  0 y:  0
move 351 339
wait 10
expect text 23 5 x: 31 y: 31
move 141 99
wait 10
expect text 23 5 x: 10 y:  7
# Leaving the canvas prints the blank form.
move 352 99
wait 10
expect text 23 5 x:    y:   
move 140 339
wait 10
expect text 23 5 x: 10 y: 31
move 140 340
wait 10
expect text 23 5 x:    y:   
# The tool panel: the gap after a button belongs to it.
move 368 168
wait 10
expect text 24 14 直線を引きます(L/R)
move 400 200
wait 10
expect text 24 14 直線を引きます(L/R)
move 401 168
wait 10
expect text 24 14 円を描きます(L/R)       
move 500 200
wait 10
expect text 24 14 領域の塗りつぶしを行います(L/R)
move 533 200
wait 10
expect text 24 14 上下に1ドットシフトします(L/R) 
move 631 233
wait 10
expect text 24 14 ZireDを終了します
move 367 233
wait 10
expect text 24 14                                   
# The character selector.
move 368 20
wait 10
expect text 24 14 消去パターン
move 401 52
wait 10
expect text 24 14 ブロック1
move 598 151
wait 10
expect text 24 14 作業用
move 565 119
wait 10
expect text 24 14 ブロック破壊パターン
move 599 151
wait 10
expect text 24 14                              
# Leave without saving.
key esc
click left 100 100
click right
