key enter
wait 1500
click left tool fill
click left cell 5 5
press right tool 14
release right
move color 9
glide slider g 15 20
glide char 27 0
click left tool shift_vertical
move cell 31 31
