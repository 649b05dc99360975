// The program's own texts, as it has always shown and printed them. Written
// here as UTF-8; the program holds them in Shift_JIS.
#include "editor/texts.h"

// The conversion changes lengths: "なし" is 6 bytes in UTF-8 but 4 in Shift_JIS, so it takes 5 bytes
// of the pool with its terminator. A character without a Shift_JIS form stops the program at its
// start. Many of the error rows hold a Japanese and an English half in one text, so a placeholder
// may stand in both: in error_work_kept, %1 appears twice and both are filled with the same file
// name. Details such as the reason, %3 in error_no_backup, may stand in the English half alone. A
// placeholder is one digit long, so text can follow it directly, as in kept_listed.
static const TextRow japanese_rows[] = {
    {hover_line, "直線を引きます(L/R)"},
    {hover_circle, "円を描きます(L/R)"},
    {hover_frame, "枠を描きます(L/R)"},
    {hover_box, "塗りつぶし箱を描きます(L/R)"},
    {hover_fill, "領域の塗りつぶしを行います(L/R)"},
    {hover_shift_vertical, "上下に1ドットシフトします(L/R)"},
    {hover_shift_horizontal, "左右に1ドットシフトします(L/R)"},
    {hover_rotate, "左右に90度回転します(L/R)"},
    {hover_undo, "アンドゥ・リドゥを行います"},
    {hover_copy, "コピーを行います(L/R)"},
    {hover_erase, "キャラクタを消去します"},
    {hover_mask, "パレットにマスクをかけます"},
    {hover_replace, "色の置換を行います"},
    {hover_load, "ファイルから読み込みます(L/R)"},
    {hover_save, "ファイルへ書き出します(L/R)"},
    {hover_exit, "ZireDを終了します"},

    {char_name_text(0), "消去パターン"},
    {char_name_text(1), "ブロック1"},
    {char_name_text(2), "ブロック2"},
    {char_name_text(3), "ブロック3"},
    {char_name_text(4), "ブロック4"},
    {char_name_text(5), "ブロック5"},
    {char_name_text(6), "ブロック6"},
    {char_name_text(7), "ブロック7"},
    {char_name_text(8), "ヒビ入りブロック1"},
    {char_name_text(9), "ヒビ入りブロック2"},
    {char_name_text(10), "ヒビ入りブロック3"},
    {char_name_text(11), "ヒビ入りブロック4"},
    {char_name_text(12), "ヒビ入りブロック5"},
    {char_name_text(13), "ヒビ入りブロック6"},
    {char_name_text(14), "ヒビ入りブロック7"},
    {char_name_text(15), "おじゃまPelo"},
    {char_name_text(16), "流して消すブロック"},
    {char_name_text(17), "流して消すターゲット"},
    {char_name_text(18), "流して消す右向きボール"},
    {char_name_text(19), "流して消す左向きボール"},
    {char_name_text(20), "流して消す転がっているボール"},
    {char_name_text(21), "流して消すおじゃまターゲット"},
    {char_name_text(22), "クロスで消すブロック"},
    {char_name_text(23), "クロスで消すターゲット"},
    {char_name_text(24), "クロスで消すボール"},
    {char_name_text(25), "クロスで消すおじゃまターゲット"},
    {char_name_text(26), "ブロック破壊パターン"},
    {char_name_text(27), "作業用"},

    {label_red, "R 0 　　　　　　　15 "},
    {label_green, "G 0 　　　　　　　15 "},
    {label_blue, "B 0 　　　　　　　15 "},
    {coordinates_of_dot, "x: %2d y: %2d"},
    {coordinates_blank, "x:    y:   "},
    {coordinates_at_start, "x:   y:   "},
    {coordinates_at_origin, "x:  0 y:  0"},

    {ask_exit, "終了しますか？(YES-> 左 NO-> 右)"},
    {ask_save, "セーブしますか？(YES-> 左 NO-> 右)"},
    {ask_erase, "消去しますか？(YES -> 左 NO -> 右)"},
    {ask_overwrite, "上書きしますか？(YES -> 左 NO -> 右)"},
    {prompt_which_color, "どの色を？"},
    {prompt_replace_with, "どの色に置換しますか？"},
    {prompt_start_point, "始点は？"},
    {prompt_end_point, "終点は？"},
    {prompt_copy_to, "コピーする先は？"},
    {prompt_center, "中心は？"},
    {prompt_size, "大きさは？"},
    {prompt_fill_where, "どこをぬりますか？"},

    {tell_save_cannot_open, "セーブファイルがオープンできない！（何か押してね）"},
    {tell_save_cannot_write, "セーブファイルに書き込めない！（何か押してね）"},
    {tell_saved, "%sに記録しました（何か押してね）"},
    {tell_load_cannot_open, "パターンファイルがオープンできない！（何か押してね）"},
    {tell_loaded, "%sから読み込みました（何か押してね）"},
    {tell_missing_file, "そのファイルはありません（何か押してね）"},

    {selector_load_title, "Load File"},
    {selector_save_title, "Save File"},
    {selector_directory_label, "Current Directory"},

    {startup_no_memory, "メモリが確保できません"},
    {startup_no_memory_line, "メモリが確保できません\n"},
    {startup_pattern_missing, "パターンファイル %s がありません\n"},
    {startup_palette_missing, "パレット情報ファイル %s がありません\n"},
    {startup_none, "なし"},
    {summary_pattern, "\nパターン             : %s\n"},
    {summary_palette, "パレット情報         : %s\n"},
    {summary_save_file, "セーブファイル       : %s\n"},
    {summary_save_count, "セーブキャラクター数 : %2d\n"},
    {summary_starting, "以上の条件で起動します\n"},
    {summary_confirm, "[確認]\n"},
    {startup_no_mouse_driver, "マウスドライバを組み込んでください"},
    {startup_no_mouse_check, "マウスドライバのチェックを行いません\n"},
    {intro_no_sound_memory, "メモリが足りません"},
    {intro_message, "Are you a Designer?"},

    {version_line, "ZireD version  %s\n"},
    {last_modified_line, "Last Modified  %s\n"},
    {usage_text(0), "[使用法]\n> ZireD [Options]\n\n"},
    {usage_text(1),
     "    -l<filename>  読み込むパターンファイルを指定します。\n"
     "                  デフォルトはvodad.ptnです。\n"},
    {usage_text(2),
     "    -s<filename>  書き込むパターンファイルを指定します。\n"
     "                  デフォルトはvodad.ptnです。\n"},
    {usage_text(3), "    -p<filename>  パレット情報を別ファイルから読み込みます。\n"},
    {usage_text(4), "    -c<number>    パターンファイルに書き込むキャラクター数を指定します。\n"},
    {usage_text(5), "                  デフォルトは27です。\n"},
    {usage_text(6),
     "    -m<micky>     マウスのミッキー比（感度）を変更します。\n"
     "                  デフォルトは8です。(2mm/dot)\n"},
    {usage_text(7),
     "    -g<speed>     マウスの強制移動時の速度を変更します。\n"
     "                  デフォルトは2です。\n"},
    {usage_text(8), "    -v            バージョンを表示します。\n"},
    {usage_text(9), "    -h,-?         ヘルプを表示します。\n"},
    {option_unknown_line, "オプションの指定が間違っています '%1'\n"},
    {option_name_too_long, "オプション %1 のファイル名が長すぎます（75バイトまで） '%2'\n"},
    {plain_name_too_long, "ファイル名が長すぎます（75バイトまで） '%1'\n"},

    {error_bad_name,
     "zired: 「%1」はファイル名にできません / \"%1\" cannot be a file name: it holds half of a "
     "two-byte character or a byte that is no character\n"},
    {error_too_large,
     "zired: %1 はパターンファイルにしては大きすぎます / %1 is too large for a pattern file "
     "(more than 4 MiB); it is not read\n"},
    {error_no_backup,
     "zired: %1 のバックアップを %2 に残せませんでした / no backup of %1 could be kept as %2 "
     "(%3); the save goes on without one\n"},
    {error_work_kept,
     "zired: 保存していない作業を %1 に残しました / the unsaved work is kept in %1\n"},
    {error_work_not_kept,
     "zired: 保存していない作業を残せませんでした / the unsaved work could not be kept beside %1 "
     "(%2)\n"},
    {error_work_kept_elsewhere,
     "zired: 保存していない作業を %1 に残しました / the unsaved work is kept in %1 (it could not "
     "be kept beside %2: %3)\n"},
    {error_work_recovered,
     "zired: 保存していない作業を %1 に残しました / the unsaved work is kept in %1 (recovered "
     "from a session that ended unexpectedly at %2)\n"},
    {error_work_recovered_elsewhere,
     "zired: 保存していない作業を %1 に残しました / the unsaved work is kept in %1 (recovered "
     "from a session that ended unexpectedly at %2; it could not be kept beside %3)\n"},
    {error_recovered_not_kept,
     "zired: 保存していない作業を残せませんでした / the unsaved work of a session that ended "
     "unexpectedly at %1 could not be kept beside %2; it stays in %3\n"},
    {error_too_large_to_save,
     "zired: %1 はパターンファイルにしては大きすぎるので上書きしません / %1 is too large for a "
     "pattern file (more than 4 MiB); no backup of it can be kept, so it is not saved over\n"},
    {error_backup_not_written,
     "zired: %1 のバックアップを %2 に書き込めなかったのでセーブしません / the backup of %1 could "
     "not be written to %2 (%3); nothing is saved\n"},
    {error_previous_kept,
     "zired: %1 のバックアップを %2 に残せなかったので、前の内容を %4 に残しました / no backup of "
     "%1 could be kept as %2 (%3); its previous version is kept as %4 instead\n"},
    {error_nothing_kept,
     "zired: %1 のバックアップも安全のための控えも残せないまま上書きします / no backup of %1 could "
     "be kept as %2 (%3), nor a safety copy in the recovery folder (%4); it is written in place "
     "without either\n"},
    {error_recovery_not_kept,
     "zired: 作業の控えを %1 に残せません。いま異常終了すると作業が失われます / no recovery "
     "copy can be kept in %1 (%2): a crash would now lose the unsaved work\n"},
    {error_copy_set_aside,
     "zired: 読めない作業の控えを %1 に移しました / a recovery copy that could not be read was "
     "moved aside to %1\n"},

    {kept_title, "保存していない作業"},
    {kept_one,
     "%2 に終わったセッションの保存していない作業が %1 に残っています。\n"
     "\n"
     "「%1 を開く」: %1 を読み込み、いつもどおり %3 に保存します。\n"
     "「あとで」: %1 はそのまま残り、次に起動したときにまたお聞きします。"},
    {kept_several,
     "保存していない作業が次のファイルに残っています。\n"
     "%1\n"
     "開いたファイルを読み込み、いつもどおり %2 に保存します。\n"
     "「あとで」: ファイルはそのまま残り、次に起動したときにまたお聞きします。"},
    {kept_listed, "・%1（%2 に終わったセッション）"},
    {kept_open, "%1 を開く"},
    {kept_later, "あとで"},
    {notice_title, "お知らせ"},
    {notice_ok, "OK"},
};

// This table is converted first and its texts take the front of the shared pool; the English ones
// get what remains. Longer texts here can therefore use up the room so that the failure is
// reported for an English row. The count follows the array, so adding a row needs no other change
// here, but a new id needs a row in the English table as well, because both are checked for gaps
// at every start, whichever language is then chosen.
const TextTable japanese_texts = {japanese_rows, sizeof japanese_rows / sizeof japanese_rows[0]};
