# Every text of the editor where it stands: the start-up's lines, summary
# and confirmation, the slider labels and the coordinates, each tool's and
# each character's hover text, the prompts and questions of the tools, the
# messages of loading and saving and the file selector's, then the line a
# break leaves on the standard error stream. tests/e2e/process/english.sh
# plays it again in English.
#! windows: no (no /dev/full there: tests/e2e/windows/device_names.zs is its case)
#! args: -pnopal
#! copy: editor/two_colours.ptn set.ptn
#! before: ln -s /dev/full full.ptn && mkdir folder.ptn
#! status: 1
#! check: grep -qF 'zired: 保存していない作業を art.sav に残しました / the unsaved work is kept in art.sav' stderr.txt
wait 100
expect text 1 1 パターンファイル vodad.ptn がありません
expect text 2 1 パレット情報ファイル nopal.ptn がありません
expect text 4 1 パターン             : なし
expect text 5 1 パレット情報         : なし
expect text 6 1 セーブファイル       : vodad.ptn
expect text 7 1 セーブキャラクター数 : 27
expect text 8 1 以上の条件で起動します
expect text 9 1 [確認]
key enter
wait 1500
expect text 19 47 R 0 　　　　　　　15 
expect text 20 47 G 0 　　　　　　　15 
expect text 21 47 B 0 　　　　　　　15 
expect text 23 5 x:   y:   
move 141 99
wait 10
expect text 23 5 x: 10 y:  7
move 352 99
wait 10
expect text 23 5 x:    y:   
# The tools' hover texts, each replacing a longer one before it.
move 384 184
wait 10
expect text 24 14 直線を引きます(L/R)
move 417 184
wait 10
expect text 24 14 円を描きます(L/R)
move 450 184
wait 10
expect text 24 14 枠を描きます(L/R)
move 483 184
wait 10
expect text 24 14 塗りつぶし箱を描きます(L/R)
move 516 184
wait 10
expect text 24 14 領域の塗りつぶしを行います(L/R)
move 549 184
wait 10
expect text 24 14 上下に1ドットシフトします(L/R)
move 582 184
wait 10
expect text 24 14 左右に1ドットシフトします(L/R)
move 615 184
wait 10
expect text 24 14 左右に90度回転します(L/R)
move 384 217
wait 10
expect text 24 14 アンドゥ・リドゥを行います
move 417 217
wait 10
expect text 24 14 コピーを行います(L/R)
move 450 217
wait 10
expect text 24 14 キャラクタを消去します
move 483 217
wait 10
expect text 24 14 パレットにマスクをかけます
move 516 217
wait 10
expect text 24 14 色の置換を行います
move 549 217
wait 10
expect text 24 14 ファイルから読み込みます(L/R)
move 582 217
wait 10
expect text 24 14 ファイルへ書き出します(L/R)
move 615 217
wait 10
expect text 24 14 ZireDを終了します
# The characters' names.
move 385 37
wait 10
expect text 24 14 消去パターン
move 418 37
wait 10
expect text 24 14 ブロック1
move 451 37
wait 10
expect text 24 14 ブロック2
move 484 37
wait 10
expect text 24 14 ブロック3
move 517 37
wait 10
expect text 24 14 ブロック4
move 550 37
wait 10
expect text 24 14 ブロック5
move 583 37
wait 10
expect text 24 14 ブロック6
move 385 70
wait 10
expect text 24 14 ブロック7
move 418 70
wait 10
expect text 24 14 ヒビ入りブロック1
move 451 70
wait 10
expect text 24 14 ヒビ入りブロック2
move 484 70
wait 10
expect text 24 14 ヒビ入りブロック3
move 517 70
wait 10
expect text 24 14 ヒビ入りブロック4
move 550 70
wait 10
expect text 24 14 ヒビ入りブロック5
move 583 70
wait 10
expect text 24 14 ヒビ入りブロック6
move 385 103
wait 10
expect text 24 14 ヒビ入りブロック7
move 418 103
wait 10
expect text 24 14 おじゃまPelo
move 451 103
wait 10
expect text 24 14 流して消すブロック
move 484 103
wait 10
expect text 24 14 流して消すターゲット
move 517 103
wait 10
expect text 24 14 流して消す右向きボール
move 550 103
wait 10
expect text 24 14 流して消す左向きボール
move 583 103
wait 10
expect text 24 14 流して消す転がっているボール
move 385 136
wait 10
expect text 24 14 流して消すおじゃまターゲット
move 418 136
wait 10
expect text 24 14 クロスで消すブロック
move 451 136
wait 10
expect text 24 14 クロスで消すターゲット
move 484 136
wait 10
expect text 24 14 クロスで消すボール
move 517 136
wait 10
expect text 24 14 クロスで消すおじゃまターゲット
move 550 136
wait 10
expect text 24 14 ブロック破壊パターン
move 583 136
wait 10
expect text 24 14 作業用
move 599 151
wait 10
expect text 24 14                                   
# The line: its start and its end, and the start of the next.
click left 384 184
expect text 24 14 始点は？
move 37 25
press left
wait 30
expect text 24 14 終点は？
glide 67 55 40
release left
wait 50
expect text 24 14 始点は？
click right
wait 50
# The circle: its centre and its size.
click left 417 184
expect text 24 14 中心は？
move 67 55
press left
wait 30
expect text 24 14 大きさは？
glide 87 55 20
release left
wait 50
click right
wait 50
# The fill.
click left 516 184
expect text 24 14 どこをぬりますか？
click left 87 75
wait 600
# The copy of a character asks where to, then names the one pointed at.
move 417 217
press left
wait 30
expect text 24 14 コピーする先は？
release left
wait 300
expect text 24 14 消去パターン
move 580 140
wait 20
expect text 24 14 作業用
click left
wait 20
# The copy of a region.
click right 417 217
wait 300
expect text 24 14 始点は？
move 57 265
wait 20
press left
wait 20
expect text 24 14 終点は？
glide 77 265 50
release left
wait 20
expect text 24 14 コピーする先は？
move 67 265
wait 20
click left
wait 20
# The erase, refused.
move 450 217
press left
wait 30
expect text 24 14 消去しますか？(YES -> 左 NO -> 右)
release left
wait 20
click right 600 380
wait 20
# The mask, on and off again.
click left 483 217
wait 300
expect text 24 14 どの色を？
click left 376 252
wait 20
click left 376 252
wait 20
click right
wait 20
# The replace.
click left 516 217
wait 300
expect text 24 14 どの色を？
click left 456 252
wait 20
expect text 24 14 どの色に置換しますか？
click left 440 268
wait 20
# The load tool's right button reads vodad.ptn, which is not there.
click right 549 217
wait 20
expect text 24 14 パターンファイルがオープンできない！（何か押してね）
click left 300 380
wait 700
# The file selector: a missing file, then one that is there.
click left 549 217
wait 100
expect text 11 26 Load File
expect text 13 26 Current Directory
type nothere
key enter
wait 1000
expect text 24 14 そのファイルはありません（何か押してね）
click left 300 380
wait 50
type set
key enter
wait 1000
expect text 24 14 set.ptnから読み込みました（何か押してね）
click left 300 380
wait 700
# Saving over full.ptn (a full disk) asks first and cannot write it.
click left 582 217
wait 100
expect text 11 26 Save File
type full
key enter
wait 1000
expect text 24 14 上書きしますか？(YES -> 左 NO -> 右)
key enter
wait 50
expect text 24 14 セーブファイルに書き込めない！（何か押してね）
click left 300 380
wait 100
# A folder's name cannot be opened as the save file.
click left 582 217
wait 100
type folder
key enter
wait 1000
expect text 24 14 上書きしますか？(YES -> 左 NO -> 右)
key enter
wait 50
expect text 24 14 セーブファイルがオープンできない！（何か押してね）
click left 300 380
wait 100
# A new file is written without a question.
click left 582 217
wait 100
type art
key enter
wait 1000
expect text 24 14 art.ptnに記録しました（何か押してね）
click left 300 380
wait 100
# The exit asks, and a right click goes back to editing; the second time
# the save question comes, and a break ends the program there, keeping the
# dot painted since the save.
click left 105 25
key esc
wait 20
expect text 24 14 終了しますか？(YES-> 左 NO-> 右)
click right 300 380
wait 50
key esc
wait 20
key enter
wait 50
expect text 24 14 セーブしますか？(YES-> 左 NO-> 右)
break
