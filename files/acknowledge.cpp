#include "files/acknowledge.h"

#include <cstdio>
#include <cstring>

#include "display/text_layer.h"
#include "editor/pattern_store.h"
#include "editor/status_line.h"
#include "editor/texts.h"
#include "input/mouse.h"
#include "kit/kit.h"

enum {
    message_bytes = 256,
    status_column = 14,
    status_row = 24,
    // The blanks that remove a message reach two cells into the next row.
    status_clear_reach = 80 - status_column + 1 + 2,
};

struct FileMessageText {
    TextId text;
    const char* path;   // the name a success message quotes, or nullptr
    int release_after;  // a success waits for the buttons to come up again
};

// The failures are printed into the text cells; the successes, which quote
// a name, go through the console.
static const FileMessageText file_message_texts[file_message_count] = {
    {tell_save_cannot_open, nullptr, 0}, {tell_save_cannot_write, nullptr, 0},
    {tell_saved, save_path, 1},          {tell_load_cannot_open, nullptr, 0},
    {tell_loaded, load_path, 1},
};

void wait_press() {
    while (!left_button() && !right_button() && !bios_key_peek()) {
    }
}

void wait_acknowledgement(int release_after) {
    wait_buttons_released();
    dos_key_flush();
    wait_press();
    if (release_after) wait_buttons_released();
    dos_key_flush();
}

int ask_question(const char* question) {
    print_status_line(question);
    wait_buttons_released();
    dos_key_flush();
    return wait_click_or_key();
}

void acknowledge_file_message(int message) {
    const FileMessageText& m = file_message_texts[message];
    char text[message_bytes];
    snprintf(text, sizeof text, program_text(m.text), m.path ? m.path : "");
    clear_status_line();
    text_cursor_to(status_column, status_row);
    if (m.path) {
        console_print("%s", text);
    } else {
        text_print("%s", text);
    }
    wait_acknowledgement(m.release_after);
    clear_status_line();
    // A long name carries the message on into the bottom row; that part goes
    // too. One byte of Shift_JIS is one cell.
    int past = static_cast<int>(strlen(text)) - status_clear_reach;
    if (past > 0) {
        text_cursor_to(3, status_row + 1);
        text_print("%*s", past, "");
    }
}
