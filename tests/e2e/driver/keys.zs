#! program: driver
# Keys arrive as PC-98 key words; typed text as Shift_JIS, a two-byte
# character as two words; Tab is seen held; the close button is seen once.
wait 100
key enter
expect text 6 3 key 1C0D
key 0x3b00
expect text 6 3 key 3B00
key down
expect text 6 3 key 3D00
type Aｱ漢字 z
expect text 6 3 key 297A
expect text 7 3 Aｱ漢字 z
hold tab
wait 10
expect text 8 3 TAB
let tab
close
wait 10
expect text 8 3      CLOSE
key esc
