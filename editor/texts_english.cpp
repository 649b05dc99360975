// The program's texts in English, each standing where the Japanese one
// stands and taking no more columns than it, in the screen's half-width
// characters alone.
#include "editor/texts.h"

// Rows are filed by their id, so their order does not matter to the conversion, but each id must
// appear exactly once or the program aborts at its start. Placeholders come in two kinds. Those
// such as %s and %2d are printf conversions and must match the Japanese row in type and order,
// since the same arguments serve both languages. Those from %1 to %4 are filled by
// text_with_values and may be moved or repeated: kept_one begins with %2, the end of the session,
// and names the file, %1, three times. A digit must keep its meaning in both tables.
static const TextRow english_rows[] = {
    {hover_line, "Line (L/R)"},
    {hover_circle, "Circle (L/R)"},
    {hover_frame, "Frame (L/R)"},
    {hover_box, "Filled box (L/R)"},
    {hover_fill, "Fill an area (L/R)"},
    {hover_shift_vertical, "Shift 1 dot up/down (L/R)"},
    {hover_shift_horizontal, "Shift 1 dot left/right (L/R)"},
    {hover_rotate, "Rotate 90 degrees (L/R)"},
    {hover_undo, "Undo or redo"},
    {hover_copy, "Copy (L/R)"},
    {hover_erase, "Erase the character"},
    {hover_mask, "Mask colours"},
    {hover_replace, "Replace a colour"},
    {hover_load, "Load from a file (L/R)"},
    {hover_save, "Save to a file (L/R)"},
    {hover_exit, "Quit ZireD"},

    {char_name_text(0), "Clear effect"},
    {char_name_text(1), "Block 1"},
    {char_name_text(2), "Block 2"},
    {char_name_text(3), "Block 3"},
    {char_name_text(4), "Block 4"},
    {char_name_text(5), "Block 5"},
    {char_name_text(6), "Block 6"},
    {char_name_text(7), "Block 7"},
    {char_name_text(8), "Cracked block 1"},
    {char_name_text(9), "Cracked block 2"},
    {char_name_text(10), "Cracked block 3"},
    {char_name_text(11), "Cracked block 4"},
    {char_name_text(12), "Cracked block 5"},
    {char_name_text(13), "Cracked block 6"},
    {char_name_text(14), "Cracked block 7"},
    {char_name_text(15), "Garbage Pelo"},
    {char_name_text(16), "Flow mode block"},
    {char_name_text(17), "Flow mode target"},
    {char_name_text(18), "Flow mode ball (right)"},
    {char_name_text(19), "Flow mode ball (left)"},
    {char_name_text(20), "Flow mode rolling ball"},
    {char_name_text(21), "Flow mode garbage target"},
    {char_name_text(22), "Cross mode block"},
    {char_name_text(23), "Cross mode target"},
    {char_name_text(24), "Cross mode ball"},
    {char_name_text(25), "Cross mode garbage target"},
    {char_name_text(26), "Block break effect"},
    {char_name_text(27), "Work"},

    {label_red, "R 0               15 "},
    {label_green, "G 0               15 "},
    {label_blue, "B 0               15 "},
    {coordinates_of_dot, "x: %2d y: %2d"},
    {coordinates_blank, "x:    y:   "},
    {coordinates_at_start, "x:   y:   "},
    {coordinates_at_origin, "x:  0 y:  0"},

    {ask_exit, "Quit? (left: yes, right: no)"},
    {ask_save, "Save? (left: yes, right: no)"},
    {ask_erase, "Erase? (left: yes, right: no)"},
    {ask_overwrite, "Overwrite? (left: yes, right: no)"},
    {prompt_which_color, "Colour?"},
    {prompt_replace_with, "Replace with?"},
    {prompt_start_point, "Point 1?"},
    {prompt_end_point, "Point 2?"},
    {prompt_copy_to, "Copy to where?"},
    {prompt_center, "Centre?"},
    {prompt_size, "Radius?"},
    {prompt_fill_where, "Fill where?"},

    {tell_save_cannot_open, "Cannot open save file! (click or press a key)"},
    {tell_save_cannot_write, "Cannot write save file! (click or press a key)"},
    {tell_saved, "%s saved (click or press a key)"},
    {tell_load_cannot_open, "Cannot open pattern file! (click or press a key)"},
    {tell_loaded, "%s loaded (click or press a key)"},
    {tell_missing_file, "No such file (click or press a key)"},

    {selector_load_title, "Load File"},
    {selector_save_title, "Save File"},
    {selector_directory_label, "Program Directory"},

    {startup_no_memory, "Cannot reserve memory"},
    {startup_no_memory_line, "Cannot reserve memory\n"},
    {startup_pattern_missing, "Pattern file %s not found\n"},
    {startup_palette_missing, "Palette file %s not found\n"},
    {startup_none, "none"},
    {summary_pattern, "\nPatterns from        : %s\n"},
    {summary_palette, "Palette from         : %s\n"},
    {summary_save_file, "Save to              : %s\n"},
    {summary_save_count, "Characters to save   : %2d\n"},
    {summary_starting, "Starting as above\n"},
    {summary_confirm, "[OK?]\n"},
    {startup_no_mouse_driver, "Please install a mouse driver"},
    {startup_no_mouse_check, "Not checking for a mouse driver\n"},
    {intro_no_sound_memory, "Not enough memory"},
    {intro_message, "Are you a Designer?"},

    {version_line, "ZireD version  %s\n"},
    {last_modified_line, "Last Modified  %s\n"},
    {usage_text(0), "[Usage]\n> ZireD [Options]\n\n"},
    {usage_text(1),
     "    -l<filename>  Names the pattern file to read.\n"
     "                  The default is vodad.ptn.\n"},
    {usage_text(2),
     "    -s<filename>  Names the pattern file to write.\n"
     "                  The default is vodad.ptn.\n"},
    {usage_text(3), "    -p<filename>  Reads the palette from another file.\n"},
    {usage_text(4), "    -c<number>    Sets how many characters the pattern file gets.\n"},
    {usage_text(5), "                  The default is 27.\n"},
    {usage_text(6),
     "    -m<micky>     Sets the mickey ratio (sensitivity).\n"
     "                  The default is 8. (2mm/dot)\n"},
    {usage_text(7),
     "    -g<speed>     Sets how fast tools move the pointer.\n"
     "                  The default is 2.\n"},
    {usage_text(8), "    -v            Shows the version.\n"},
    {usage_text(9), "    -h,-?         Shows this help.\n"},
    {option_unknown_line, "Unknown option '%1'\n"},
    {option_name_too_long, "Option %1: file name too long (75 bytes at most) '%2'\n"},
    {plain_name_too_long, "File name too long (75 bytes at most) '%1'\n"},

    {error_bad_name,
     "zired: \"%1\" cannot be a file name: it holds half of a two-byte character or a byte that "
     "is no character\n"},
    {error_too_large,
     "zired: %1 is too large for a pattern file (more than 4 MiB); it is not read\n"},
    {error_no_backup,
     "zired: no backup of %1 could be kept as %2 (%3); the save goes on without one\n"},
    {error_work_kept, "zired: the unsaved work is kept in %1\n"},
    {error_work_not_kept, "zired: the unsaved work could not be kept beside %1 (%2)\n"},
    {error_work_kept_elsewhere,
     "zired: the unsaved work is kept in %1 (it could not be kept beside %2: %3)\n"},
    {error_work_recovered,
     "zired: the unsaved work is kept in %1 (recovered from a session that ended unexpectedly "
     "at %2)\n"},
    {error_work_recovered_elsewhere,
     "zired: the unsaved work is kept in %1 (recovered from a session that ended unexpectedly "
     "at %2; it could not be kept beside %3)\n"},
    {error_recovered_not_kept,
     "zired: the unsaved work of a session that ended unexpectedly at %1 could not be kept "
     "beside %2; it stays in %3\n"},
    {error_too_large_to_save,
     "zired: %1 is too large for a pattern file (more than 4 MiB); no backup of it can be kept, "
     "so it is not saved over\n"},
    {error_backup_not_written,
     "zired: the backup of %1 could not be written to %2 (%3); nothing is saved\n"},
    {error_previous_kept,
     "zired: no backup of %1 could be kept as %2 (%3); its previous version is kept as %4 "
     "instead\n"},
    {error_nothing_kept,
     "zired: no backup of %1 could be kept as %2 (%3), nor a safety copy in the recovery folder "
     "(%4); it is written in place without either\n"},
    {error_recovery_not_kept,
     "zired: no recovery copy can be kept in %1 (%2): a crash would now lose the unsaved work\n"},
    {error_copy_set_aside, "zired: a recovery copy that could not be read was moved aside to %1\n"},

    {kept_title, "Unsaved work"},
    {kept_one,
     "The unsaved work of a session that ended at %2 is kept in %1.\n"
     "\n"
     "Open %1: ZireD reads it, and saves go to %3 as usual.\n"
     "Later: %1 stays, and the next start asks again."},
    {kept_several,
     "Unsaved work is kept in these files:\n"
     "%1\n"
     "ZireD reads the one you open; saves go to %2 as usual.\n"
     "Later: the files stay, and the next start asks again."},
    {kept_listed, "- %1 (session ended at %2)"},
    {kept_open, "Open %1"},
    {kept_later, "Later"},
    {notice_title, "Notice"},
    {notice_ok, "OK"},
};

// The count comes from the array itself, so a new row is picked up without further change. It
// counts rows, not ids: a repeated id can make it look right while another id is missing, which is
// why convert_table checks both. The initialiser is constant, so the table is ready before
// texts_ready is computed. A const object at namespace scope would be private to its source file
// by default; the extern declaration in editor/texts.h is what lets convert_table's caller link to
// it, so that include must stay.
const TextTable english_texts = {english_rows, sizeof english_rows / sizeof english_rows[0]};
