wait 10
move 639 399
glide 0 0 5
click right
key 0x1C0D
type あいう abc
hold tab
let tab
expect text 25 80 x
expect palette 15 15 15 15
shot a.png pointer
answer 2
