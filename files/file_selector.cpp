// The file selector's dialog: drawn over the middle of the editor screen with
// the graphics under it kept in the work block, a name field, the program's
// directory for orientation, and the load or save of the name typed.
#include "files/file_selector.h"

#include <cassert>
#include <cstdint>
#include <cstring>

#include "display/pages.h"
#include "display/planar.h"
#include "display/text_layer.h"
#include "editor/pattern_store.h"
#include "editor/redraws.h"
#include "editor/status_line.h"
#include "editor/texts.h"
#include "files/acknowledge.h"
#include "files/file_names.h"
#include "files/line_input.h"
#include "files/pattern_file.h"
#include "formats/sjis.h"
#include "input/mouse.h"
#include "kit/kit.h"
#include "machine/machine.h"

enum {
    // The graphics under the dialog, in byte columns of 8 dots and lines:
    // 13,192 bytes at the start of the work block.
    save_box_x1 = 23,
    save_box_y1 = 144,
    save_box_x2 = 56,
    save_box_y2 = 240,
    title_row = 11,
    directory_label_row = 13,
    directory_row = 14,
    // The completed name stands this many retraces before the file is touched.
    completion_frames = 20,
    char_esc = 27,
    dark = 0,
    light = 7,
    body = 15,
};

char program_dir[program_dir_bytes];
uint8_t* far_work_block;

struct DialogLine {
    int16_t x1, y1, x2, y2;
    int16_t color;
};

// The raised outer frame and the sunken inner one.
static const DialogLine dialog_frame_lines[] = {
    {184, 144, 448, 144, light},  // outer: top
    {184, 240, 448, 240, dark},   // bottom
    {184, 144, 184, 240, light},  // left
    {448, 144, 448, 240, dark},   // right
    {192, 152, 440, 152, dark},   // inner: top
    {192, 232, 440, 232, light},  // bottom
    {192, 152, 192, 232, dark},   // left
    {440, 152, 440, 232, light},  // right
};

struct DialogRect {
    int16_t x1, y1, x2, y2;
};
static const DialogRect dialog_body = {184, 144, 448, 240};
// Dark boxes for the texts, lit along their bottom and right edges.
static const DialogRect name_box = {196, 175, 436, 192};
static const DialogRect directory_box = {196, 208, 436, 224};

// The dialog's texts, blanked in this order when it closes.
struct TextArea {
    int16_t column, row, width;
};
static const TextArea dialog_text_areas[] = {
    {line_field_column, title_row, 9},
    {line_field_column, directory_label_row, 17},
    {line_field_column, line_field_row, line_field_width},
    {line_field_column, directory_row, line_field_width},
};

static void draw_dialog_frame() {
    fill_box(dialog_body.x1, dialog_body.y1, dialog_body.x2, dialog_body.y2, body);
    for (const DialogLine& l : dialog_frame_lines) draw_line(l.x1, l.y1, l.x2, l.y2, l.color);
}

static void draw_text_box(const DialogRect& b) {
    fill_box(b.x1, b.y1, b.x2, b.y2, dark);
    draw_line(b.x1, b.y2, b.x2, b.y2, light);
    draw_line(b.x2, b.y1, b.x2, b.y2, light);
}

// Bytes of the character at text: a two-byte character is never cut in two.
static int char_length(const char* text) {
    return sjis_lead_byte(static_cast<unsigned char>(text[0])) && text[1] ? 2 : 1;
}

static int is_separator(const char* text) {
    return char_length(text) == 1 && (text[0] == '\\' || text[0] == '/');
}

// The bytes of the whole characters at the start of the text that fit the field.
static int field_bytes_of(const char* text) {
    int n = 0;
    while (text[n] && n + char_length(text + n) <= line_field_width) n += char_length(text + n);
    return n;
}

// The part of the directory that the field shows: all of it when it fits,
// else its last whole characters that fit, from just after the first
// separator among them that some name follows, so that the field starts with
// a whole directory name where it can.
static const char* directory_shown(const char* dir) {
    int length = static_cast<int>(strlen(dir));
    int start = 0;
    int after_separator = 1;
    while (length - start > line_field_width) {
        after_separator = is_separator(dir + start);
        start += char_length(dir + start);
    }
    if (after_separator) return dir + start;
    for (int i = start; dir[i]; i += char_length(dir + i)) {
        if (is_separator(dir + i) && dir[i + 1]) return dir + i + 1;
    }
    return dir + start;
}

static void clear_name_field() {
    text_cursor_to(line_field_column, line_field_row);
    console_print("%*s", line_field_width, "");
}

// The overwrite question: a right click or Esc says no, a left click or
// Enter yes.
static int overwrite_confirmed() {
    int k = ask_question(program_text(ask_overwrite));
    if (right_button() || k == char_esc) {
        wait_buttons_released();
        dos_key_flush();
        return 0;
    }
    return 1;
}

// The key buffer is not emptied before the wait: a key typed while the
// completed name was shown ends the message at once.
static void tell_no_such_file() {
    wait_buttons_released();
    print_status_line(program_text(tell_missing_file));
    wait_press();
    dos_key_flush();
    clear_status_line();
    wait_buttons_released();
    dos_key_flush();
}

int file_selector_attempt(int mode) {
    char name[path_field_bytes];
    wait_buttons_released();
    input_file_name(name);
    if (name[0] == 0) return attempt_cancelled;
    add_default_extension(name, sizeof name);
    // The completed name replaces the typed one; a name too long for the
    // field shows its first 29 columns, and the file operation takes it whole.
    clear_name_field();
    text_cursor_to(line_field_column, line_field_row);
    console_print("%.*s", field_bytes_of(name), name);
    wait_frames(completion_frames);
    if (mode == selector_save) {
        if (file_exists(name) && !overwrite_confirmed()) {
            clear_name_field();
            clear_status_line();
            return attempt_again;
        }
        clear_status_line();
        memcpy(save_path, name, sizeof save_path);
        host_show_file(save_path);
        backup_and_save();
    } else {
        if (!file_exists(name)) {
            tell_no_such_file();
            clear_name_field();
            clear_status_line();
            return attempt_again;
        }
        memcpy(load_path, name, sizeof load_path);
        load_pattern_file();
    }
    wait_buttons_released();
    return attempt_done;
}

void open_file_selector(int mode) {
    assert(far_work_block);
    const char* directory = directory_shown(program_dir);
    mouse_hide();
    vram_box_save(save_box_x1, save_box_y1, save_box_x2, save_box_y2, far_work_block);
    draw_dialog_frame();
    // The titles are black on the light body; the name and the directory
    // are white in their dark boxes.
    console_print("%c[30m", char_esc);
    text_cursor_to(line_field_column, title_row);
    console_print("%s",
                  program_text(mode == selector_load ? selector_load_title : selector_save_title));
    draw_text_box(name_box);
    console_print("%c[30m", char_esc);
    text_cursor_to(line_field_column, directory_label_row);
    console_print("%s", program_text(selector_directory_label));
    console_print("%c[37m", char_esc);
    draw_text_box(directory_box);
    text_cursor_to(line_field_column, directory_row);
    console_print("%s", directory);
    mouse_show();

    int result;
    do {
        result = file_selector_attempt(mode);
    } while (result == attempt_again);

    console_print("%c[37m", char_esc);
    for (const TextArea& a : dialog_text_areas) {
        text_cursor_to(a.column, a.row);
        text_print("%*s", a.width, "");
    }
    mouse_hide();
    vram_box_restore(save_box_x1, save_box_y1, save_box_x2, save_box_y2, far_work_block);
    // A load that was carried out may have changed the palette and every
    // character; after a failed one the screen shows the unchanged store.
    if (mode == selector_load && result != attempt_cancelled) {
        draw_slider_labels();
        refresh_all();
    }
    mouse_show();
}
