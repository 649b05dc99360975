// Every text the program shows or prints, one table for each language:
// Japanese (texts_japanese.cpp), the program's own, and English
// (texts_english.cpp), which stands in the same places and fits the same
// room. The start-up chooses the language once, before it prints anything;
// until then, and in a program that never chooses, the texts are Japanese.
// Each text is Shift_JIS, as the machine's screen and streams take it.
#pragma once

enum Language { language_japanese, language_english, language_count };

enum TextId {
    // The hover texts of the tool panel, in the panel's order.
    hover_line,
    hover_circle,
    hover_frame,
    hover_box,
    hover_fill,
    hover_shift_vertical,
    hover_shift_horizontal,
    hover_rotate,
    hover_undo,
    hover_copy,
    hover_erase,
    hover_mask,
    hover_replace,
    hover_load,
    hover_save,
    hover_exit,
    // The names of the 28 characters, char_name_text(0) to char_name_text(27).
    char_names_first,
    char_names_last = char_names_first + 27,
    // The slider labels of R, G and B.
    label_red,
    label_green,
    label_blue,
    // The coordinate display: a dot's, the blank form and the start-up's.
    coordinates_of_dot,
    coordinates_blank,
    coordinates_at_start,
    coordinates_at_origin,
    // Questions and prompts on the status line.
    ask_exit,
    ask_save,
    ask_erase,
    ask_overwrite,
    prompt_which_color,
    prompt_replace_with,
    prompt_start_point,
    prompt_end_point,
    prompt_copy_to,
    prompt_center,
    prompt_size,
    prompt_fill_where,
    // Messages on the status line, each acknowledged by a press.
    tell_save_cannot_open,
    tell_save_cannot_write,
    tell_saved,  // %s: the save file
    tell_load_cannot_open,
    tell_loaded,  // %s: the pattern file
    tell_missing_file,
    // The file selector's dialog.
    selector_load_title,
    selector_save_title,
    selector_directory_label,
    // The start-up on the console, its summary and its confirmation.
    startup_no_memory,
    startup_no_memory_line,
    startup_pattern_missing,  // %s: the pattern file
    startup_palette_missing,  // %s: the palette file
    startup_none,
    summary_pattern,     // %s
    summary_palette,     // %s
    summary_save_file,   // %s
    summary_save_count,  // %2d
    summary_starting,
    summary_confirm,
    startup_no_mouse_driver,
    startup_no_mouse_check,
    intro_no_sound_memory,
    intro_message,
    // -v, -h and the option errors.
    version_line,        // %s: the version text
    last_modified_line,  // %s: the date text
    usage_first,
    usage_last = usage_first + 9,
    option_unknown_line,   // %1: the word
    option_name_too_long,  // %1: the option, %2: the word
    plain_name_too_long,   // %1: the word
    // Lines of the standard error stream.
    error_bad_name,                  // %1: the name
    error_too_large,                 // %1: the name
    error_no_backup,                 // %1: the file, %2: the backup, %3: why
    error_work_kept,                 // %1: the file that keeps it
    error_work_not_kept,             // %1: the save file, %2: why
    error_work_kept_elsewhere,       // %1: the file that keeps it, %2: the save file, %3: why
    error_work_recovered,            // %1: the file that keeps it, %2: when the session ended
    error_work_recovered_elsewhere,  // %1: the file, %2: when, %3: the save file
    error_recovered_not_kept,        // %1: when, %2: the save file, %3: where the copy stays
    // A save that must write its file in place, or may not go on.
    error_too_large_to_save,   // %1: the name
    error_backup_not_written,  // %1: the file, %2: the backup, %3: why
    error_previous_kept,       // %1: the file, %2: the backup, %3: why, %4: where it is kept
    error_nothing_kept,        // %1: the file, %2: the backup, %3: why, %4: why no safety copy
    error_recovery_not_kept,   // %1: the state folder, %2: why
    error_copy_set_aside,      // %1: where the copy now lies
    // The start's question of kept work, in the desktop's dialog, and the
    // dialog's notices of what standard error says.
    kept_title,
    kept_one,     // %1: the file that keeps it, %2: when its session ended, %3: the save file
    kept_several,  // %1: the files, kept_listed each, %2: the save file
    kept_listed,   // %1: the file, %2: when its session ended
    kept_open,     // %1: the file
    kept_later,
    notice_title,
    notice_ok,
    text_count,
};

// The name of character slot 0..27.
constexpr TextId char_name_text(int slot) {
    return static_cast<TextId>(char_names_first + slot);
}
// Group 0..9 of the usage text.
constexpr TextId usage_text(int group) {
    return static_cast<TextId>(usage_first + group);
}

// A text as one language's table writes it: UTF-8, in the order of TextId.
struct TextRow {
    TextId id;
    const char* utf8;
};
struct TextTable {
    const TextRow* rows;
    int count;
};
extern const TextTable japanese_texts;
extern const TextTable english_texts;

// Called once by the start-up, before its first text: the language of
// ZIRED_LANG in the machine's environment ("en" or "ja", the default).
void choose_language();
// For the tests: the texts of the language given.
void use_language(Language language);
Language current_language();

// The text in the chosen language, Shift_JIS.
const char* program_text(TextId id);
// The text of a language, whichever is chosen.
const char* language_text(Language language, TextId id);
// The text in the chosen language with each %1 to %4 in it standing for
// the first to the fourth value (Shift_JIS), into out, cut to fit its size
// bytes, never inside a two-byte character: the bytes written.
int text_with_values(TextId id, char* out, int size, const char* first = nullptr,
                     const char* second = nullptr, const char* third = nullptr,
                     const char* fourth = nullptr);
