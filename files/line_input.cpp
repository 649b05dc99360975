// The name field: a key table over an edit buffer of bytes. Characters are
// echoed through the console, so the console cursor always stands on the
// cell of the edit position.
#include "files/line_input.h"

#include <cassert>
#include <cstdint>
#include <cstring>

#include "display/text_layer.h"
#include "formats/sjis.h"
#include "input/mouse.h"
#include "kit/kit.h"
#include "machine/machine.h"

enum {
    char_backspace = 8,
    char_cursor_left = 8,    // the console moves its cursor left for BS
    char_cursor_right = 12,  // and right for this code
    char_enter = 13,
    char_esc = 27,
    still_editing = -1,
};

struct LineEdit {
    char text[line_edit_bytes];  // no NUL while editing
    int16_t position;            // the cursor's byte index, 0..length
    int16_t length;              // 0..max
    int16_t max;
    int16_t result_length;  // still_editing, then the bytes the input gives
};
static LineEdit line_edit;

// Puts a byte at the cursor, over the one there or after the end, and echoes it.
static void store_byte(int byte) {
    line_edit.text[line_edit.position++] = static_cast<char>(byte);
    if (line_edit.position > line_edit.length) line_edit.length = line_edit.position;
    console_print("%c", byte);
}

// Writes the text from the cursor to its end and blanks the cell after it,
// which the text has just given up; the cursor stays where it was.
static void redraw_from_cursor() {
    text_cursor_to(line_field_column + line_edit.position, line_field_row);
    console_print("%.*s ", line_edit.length - line_edit.position,
                  line_edit.text + line_edit.position);
    text_cursor_to(line_field_column + line_edit.position, line_field_row);
}

static void remove_at_cursor() {
    char* at = line_edit.text + line_edit.position;
    memmove(at, at + 1, static_cast<size_t>(line_edit.length - line_edit.position - 1));
    line_edit.length--;
    redraw_from_cursor();
}

static void accept(int) {
    line_edit.result_length = line_edit.length;
}

static void cancel(int) {
    line_edit.result_length = 0;
}

// At the end of the text the last byte goes. Inside it the byte before the
// cursor goes and the rest of the text moves up one cell, so that the field
// shows exactly the text that Enter gives.
static void backspace(int) {
    if (line_edit.position < 1) return;
    if (line_edit.position == line_edit.length) {
        text_print("\b \b");
        line_edit.position--;
        line_edit.length--;
        return;
    }
    line_edit.position--;
    remove_at_cursor();
}

static void type_single(int code) {
    if (line_edit.position < line_edit.max) store_byte(code);
}

// The second byte of a two-byte character follows its first in the key
// buffer. A key without a character comes from the console as 0 and then
// its scan code, which goes with it.
static int read_second_byte() {
    int byte = dos_read_char();
    if (byte == 0) dos_read_char();
    return byte;
}

// A character that does not fit is dropped whole, and so is a first byte
// that no second byte follows: a name never holds half a character, or a
// control code or a NUL in its middle.
static void type_double(int code) {
    int second = read_second_byte();
    if (line_edit.position < line_edit.max - 1 && sjis_trail_byte(second)) {
        store_byte(code);
        store_byte(second);
    }
}

static void delete_at_cursor(int) {
    if (line_edit.position >= line_edit.length) return;
    console_print(" \b");
    remove_at_cursor();
}

static void cursor_left(int) {
    if (line_edit.position <= 0) return;
    line_edit.position--;
    console_print("%c", char_cursor_left);
}

static void cursor_right(int) {
    if (line_edit.position >= line_edit.length) return;
    line_edit.position++;
    console_print("%c", char_cursor_right);
}

// The keys of the field. A key is known by its character code first; only
// a key whose character code is none of these is known by its scan code.
enum KeyPart { by_character, by_scan_code };
struct LineKey {
    int part;
    int low, high;  // the range of the code, inclusive
    void (*effect)(int character);
};
static const LineKey line_keys[] = {
    {by_character, char_enter, char_enter, accept},
    {by_character, char_esc, char_esc, cancel},
    {by_character, char_backspace, char_backspace, backspace},
    {by_character, 0x20, 0x7E, type_single},
    {by_character, 0x81, 0x9F, type_double},
    {by_character, 0xE0, 0xFC, type_double},
    {by_scan_code, 0x39, 0x39, delete_at_cursor},
    {by_scan_code, 0x3B, 0x3B, cursor_left},
    {by_scan_code, 0x3C, 0x3C, cursor_right},
};

static const LineKey* line_key_of(int word) {
    int codes[2] = {word & 0xFF, (word >> 8) & 0xFF};
    for (const LineKey& k : line_keys) {
        int code = codes[k.part];
        if (code >= k.low && code <= k.high) return &k;
    }
    return nullptr;
}

void edit_line(char* out, int max) {
    assert(max >= 1 && max < line_edit_bytes);
    line_edit = {};
    line_edit.max = static_cast<int16_t>(max);
    line_edit.result_length = still_editing;
    while (line_edit.result_length == still_editing) {
        // Nothing else happens while the field waits for a key.
        if (!dos_key_waiting()) continue;
        int word = bios_key_read();
        if (const LineKey* k = line_key_of(word)) k->effect(word & 0xFF);
    }
    memcpy(out, line_edit.text, static_cast<size_t>(line_edit.result_length));
    out[line_edit.result_length] = 0;
}

void input_file_name(char* out) {
    char text[line_edit_bytes];
    text_cursor_to(line_field_column, line_field_row);
    wait_buttons_released();
    // The text cursor shows only while the field takes keys.
    console_print("%c[>5l", char_esc);
    edit_line(text, line_field_width);
    memcpy(out, text, strlen(text) + 1);
    wait_buttons_released();
    console_print("%c[>5h", char_esc);
}
