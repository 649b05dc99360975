# The whole-character copy, started with the left button: character 1 copied
# onto slot 0 and onto the work slot 27, with colour 0 masked, which the copy
# ignores. Only the target's thumbnail changes. Undo with character 1 still on
# the canvas restores slot 27 and redraws only its thumbnail.
#! copy: tools2/base.ptn vodad.ptn
#! check: cmp vodad.ptn "$FIXTURES/tools2/copy_character.ptn"
key enter
wait 1500
click left tool mask
wait 300
click left color 0
wait 20
click right
wait 20
# Character 1 on the canvas.
click left 415 35
wait 300
expect pixel 87 35 7
move tool copy
press left
wait 30
expect text 24 14 コピーする先は？
release left
wait 300
# The name under the pointer replaces the prompt at once.
expect text 24 14 消去パターン
move 385 35
wait 20
click left
wait 20
expect pixel 374 22 7
expect pixel 369 21 2
expect pixel 369 52 9
expect pixel 87 35 7
# Onto the work slot.
click left tool copy
wait 300
move 580 140
wait 20
expect text 24 14 作業用
click left
wait 20
expect pixel 572 121 7
expect pixel 567 120 2
# Undo: the work slot is empty again; the canvas still shows character 1.
click left tool undo
wait 20
expect pixel 572 121 0
expect pixel 567 120 0
expect pixel 87 35 7
expect pixel 37 25 2
expect pixel 374 22 7
# Undo again redoes the copy.
click left tool undo
wait 20
expect pixel 572 121 7
# The right button while the slot is chosen cancels: slot 2 stays empty.
click left tool copy
wait 300
move 450 35
wait 20
click right
wait 20
move 600 380
wait 20
expect pointer 600 380
click right tool save
wait 20
click left 300 380
wait 20
key esc
key enter
key esc
