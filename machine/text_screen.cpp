// The text screen of 80 x 25 cells in front of the graphics, and the DOS
// console that writes to it: the cursor, the escape sequences, the control
// codes, scrolling and the function-key row. Console output also reaches the
// host's standard output as UTF-8 while the host asks for it.
#include <cstdio>
#include <cstring>

#include "formats/sjis.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/model.h"

TextScreen text_screen;
int console_to_stdout = 1;

enum { attribute_white = 0xE1, attribute_reverse = 0x04 };

static void clear_row(int row) {
    memset(text_screen.chars[row], ' ', text_columns);
    memset(text_screen.attributes[row], attribute_white, text_columns);
}

// The labels of the function keys, in reverse video, as the console shows
// them on row 25 while the row is not hidden.
static void draw_function_row() {
    clear_row(text_rows - 1);
    for (int k = 0; k < 10; k++) {
        int column = 3 + k * 7 + (k >= 5 ? 3 : 0);
        char label[8];
        snprintf(label, sizeof label, " F%-2d  ", k + 1);
        for (int i = 0; i < 6; i++) {
            text_screen.chars[text_rows - 1][column + i] = static_cast<uint8_t>(label[i]);
            text_screen.attributes[text_rows - 1][column + i] = attribute_white | attribute_reverse;
        }
    }
}

void text_reset() {
    memset(&text_screen, 0, sizeof text_screen);
    for (int row = 0; row < text_rows; row++) clear_row(row);
    text_screen.attribute = attribute_white;
    text_screen.cursor_shown = 1;
    text_screen.function_row_shown = 1;
    draw_function_row();
}

// The rows that the console scrolls: all but the function-key row while it shows.
static int last_console_row() {
    return text_screen.function_row_shown ? text_rows - 2 : text_rows - 1;
}

static void line_feed() {
    text_screen.column = 0;
    if (text_screen.row < last_console_row()) {
        text_screen.row++;
        return;
    }
    int last = last_console_row();
    memmove(text_screen.chars[0], text_screen.chars[1], static_cast<size_t>(last) * text_columns);
    memmove(text_screen.attributes[0], text_screen.attributes[1],
            static_cast<size_t>(last) * text_columns);
    clear_row(last);
    text_screen.row = last;
}

// Direct writes fill text memory in order: past the last column of a row they
// go on at the first column of the next, and past the last cell they are
// dropped. They never scroll; only the console does.
static void put_cell(uint8_t byte, uint8_t attribute) {
    if (text_screen.column >= text_columns) {
        if (text_screen.row >= text_rows - 1) return;
        text_screen.row++;
        text_screen.column = 0;
    }
    text_screen.chars[text_screen.row][text_screen.column] = byte;
    text_screen.attributes[text_screen.row][text_screen.column] = attribute;
    text_screen.column++;
}

// The console goes on at the next row past the last column and scrolls at the
// bottom of its rows. Like direct writes it fills text memory in order, so a
// two-byte character begun in the last column ends in the next row.
static void console_put(uint8_t byte) {
    if (text_screen.column >= text_columns) line_feed();
    put_cell(byte, text_screen.attribute);
}

// BS, 12, CR and LF move the cursor; 1 when the byte was one of them. LF
// scrolls only the console's rows; a direct write stops at the last row.
static int move_by_control(uint8_t byte, int console) {
    switch (byte) {
        case 8:
            if (text_screen.column > 0) text_screen.column--;
            return 1;
        case 12:
            if (text_screen.column < text_columns - 1) text_screen.column++;
            return 1;
        case '\r':
            text_screen.column = 0;
            return 1;
        case '\n':
            if (console) {
                line_feed();
            } else {
                text_screen.column = 0;
                if (text_screen.row < text_rows - 1) text_screen.row++;
            }
            return 1;
        default:
            return 0;
    }
}

void text_vram_write(const char* bytes, int length, uint8_t attribute) {
    for (int i = 0; i < length; i++) {
        uint8_t byte = static_cast<uint8_t>(bytes[i]);
        if (move_by_control(byte, 0)) continue;
        if (byte < 0x20) continue;
        put_cell(byte, attribute);
    }
    machine_mark_frame();
}

void text_cursor_set(int column, int row) {
    if (column < 1) column = 1;
    if (column > text_columns) column = text_columns;
    if (row < 1) row = 1;
    if (row > text_rows) row = text_rows;
    text_screen.column = column - 1;
    text_screen.row = row - 1;
    if (text_screen.cursor_shown) machine_mark_frame();
}

uint8_t console_attribute() {
    return text_screen.attribute;
}

static void clear_screen() {
    for (int row = 0; row <= last_console_row(); row++) clear_row(row);
    text_screen.column = 0;
    text_screen.row = 0;
}

// ANSI colour numbers 30..37 have red as bit 0, green bit 1, blue bit 2.
static uint8_t attribute_of_ansi(int color) {
    int red = color & 1, green = (color >> 1) & 1, blue = (color >> 2) & 1;
    return static_cast<uint8_t>(0x01 | blue << 5 | red << 6 | green << 7);
}

static void run_escape(const char* seq, int length) {
    // seq holds what followed ESC, e.g. "[2J", "[>5h", "[37m", "[12;5H".
    if (length < 2 || seq[0] != '[') return;
    char final = seq[length - 1];
    int numbers[4] = {0, 0, 0, 0};
    int count = 0, private_mode = 0;
    for (int i = 1; i < length - 1; i++) {
        if (seq[i] == '>') {
            private_mode = 1;
        } else if (seq[i] >= '0' && seq[i] <= '9') {
            if (count == 0) count = 1;
            // Longer numbers than any sequence uses stay at a harmless size.
            int& n = numbers[count - 1];
            if (n < 10000) n = n * 10 + (seq[i] - '0');
        } else if (seq[i] == ';' && count < 4) {
            count = count == 0 ? 2 : count + 1;
        }
    }
    if (private_mode && (final == 'h' || final == 'l')) {
        int set = final == 'h';
        if (numbers[0] == 1) {
            text_screen.function_row_shown = !set;
            if (set) {
                clear_row(text_rows - 1);
            } else {
                draw_function_row();
            }
        } else if (numbers[0] == 5) {
            text_screen.cursor_shown = !set;
        }
        return;
    }
    switch (final) {
        case 'J':
            if (numbers[0] == 2) clear_screen();
            break;
        case 'm':
            for (int i = 0; i < (count ? count : 1); i++) {
                if (numbers[i] == 0) text_screen.attribute = attribute_white;
                if (numbers[i] >= 30 && numbers[i] <= 37) {
                    text_screen.attribute = attribute_of_ansi(numbers[i] - 30);
                }
            }
            break;
        case 'H':
        case 'f':
            text_cursor_set(numbers[1] ? numbers[1] : 1, numbers[0] ? numbers[0] : 1);
            break;
        case 'K':
            for (int c = text_screen.column; c < text_columns; c++) {
                text_screen.chars[text_screen.row][c] = ' ';
            }
            break;
        default:
            break;
    }
}

// Standard output takes the console's text as UTF-8, without escapes and
// cursor moves; a two-byte character may arrive in two writes.
static void echo_utf8(const char* sjis_bytes, int length) {
    char utf8[16];
    int n = sjis_to_utf8_lossy(sjis_bytes, length, utf8, sizeof utf8);
    if (n > 0) fwrite(utf8, 1, static_cast<size_t>(n), stdout);
}

static void echo_byte(uint8_t byte) {
    if (!console_to_stdout) return;
    if (text_screen.echo_lead) {
        char pair[2] = {static_cast<char>(text_screen.echo_lead), static_cast<char>(byte)};
        text_screen.echo_lead = 0;
        if (byte >= 0x20) {
            echo_utf8(pair, 2);
            return;
        }
        // A first byte that a control code follows stands for no character.
        echo_utf8(pair, 1);
    }
    if (byte == '\n') {
        fputc('\n', stdout);
        return;
    }
    if (byte < 0x20 || byte == 0x7F) return;
    if (sjis_lead_byte(byte)) {
        text_screen.echo_lead = byte;
        return;
    }
    char one = static_cast<char>(byte);
    echo_utf8(&one, 1);
}

void dos_console_write(const char* bytes, int length) {
    for (int i = 0; i < length; i++) {
        uint8_t byte = static_cast<uint8_t>(bytes[i]);
        if (text_screen.escape_length > 0) {
            if (text_screen.escape_length < static_cast<int>(sizeof text_screen.escape)) {
                text_screen.escape[text_screen.escape_length - 1] = static_cast<char>(byte);
            }
            text_screen.escape_length++;
            int received = text_screen.escape_length - 1;
            // "ESC [" sequences end with a letter; any other escape is ESC and
            // one more byte.
            int ends = received == 1 ? byte != '[' : (byte >= 0x40 && byte <= 0x7E);
            if (ends || received >= static_cast<int>(sizeof text_screen.escape) - 1) {
                run_escape(text_screen.escape, received);
                text_screen.escape_length = 0;
            }
            continue;
        }
        if (byte == 27) {
            text_screen.escape_length = 1;
            continue;
        }
        echo_byte(byte);
        if (move_by_control(byte, 1) || byte < 0x20) continue;
        console_put(byte);
    }
    machine_mark_frame();
}
