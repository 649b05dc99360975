#! program: driver
# The pointer follows moves and glides; the driver paints under it while a
# button is held (left in colour 15, right in colour 2) and holds it on the
# screen, once the driver has drawn its screen.
wait 100
move 100 100
expect pointer 100 100
press left
glide 110 100 10
wait 1
release left
expect pointer 110 100
expect pixel 100 100 15
expect pixel 105 100 15
expect pixel 110 100 15
expect pixel 111 100 0
expect pixel 99 100 0
click right 200 150
expect pixel 200 150 2
expect pointer 200 150
glide 0 0 20
expect pointer 0 0
move 639 399
expect pointer 639 399
key esc
