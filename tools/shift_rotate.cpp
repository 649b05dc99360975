// Tools 5, 6 and 7: the whole current character moved by one dot, with
// wrap-around, or turned by a quarter. The click on the button is the whole
// command and the button picks the direction; the tool does not wait for the
// release, so a held button repeats once a pass of the main loop, and the
// whole run shares one undo snapshot.
#include <cstring>

#include "editor/pattern_store.h"
#include "editor/redraws.h"
#include "tools/tools.h"

enum { button_left = 0, shift_group = 16, last_dot = char_side - 1 };

// The first shift or rotation after any other change takes the snapshot;
// the ones that follow join it.
static void open_shift_group() {
    if (stroke_color == shift_group) return;
    stroke_color = shift_group;
    undo_char = current_char;
    undo_image() = pattern_set.char_images[current_char];
}

// The whole canvas is repainted with the pointer shown: a repeat takes the
// machine time of a full repaint, which paces a held button.
static void show_moved_character() {
    draw_thumbnail(current_char);
    redraw_canvas(current_char, current_char, 1);
}

// Left: up, right: down. A column is 32 successive bytes, so each column's
// dots move within it; the row that leaves one edge comes in at the other.
void shift_vertical(int button) {
    open_shift_group();
    uint8_t* dots = pattern_set.char_images[current_char].dots;
    uint8_t wrapped[char_side];
    for (int x = 0; x < char_side; x++) {
        uint8_t* column = dots + x * char_side;
        wrapped[x] = button == button_left ? column[0] : column[last_dot];
    }
    for (int x = 0; x < char_side; x++) {
        uint8_t* column = dots + x * char_side;
        if (button == button_left) {
            memmove(column, column + 1, last_dot);
            column[last_dot] = wrapped[x];
        } else {
            memmove(column + 1, column, last_dot);
            column[0] = wrapped[x];
        }
    }
    show_moved_character();
}

// Left: left, right: right. The columns follow one another in the image, so
// the image moves by one column and the wrapped column goes in at the other
// end.
void shift_horizontal(int button) {
    open_shift_group();
    uint8_t* dots = pattern_set.char_images[current_char].dots;
    uint8_t* last_column = dots + last_dot * char_side;
    uint8_t wrapped[char_side];
    if (button == button_left) {
        memcpy(wrapped, dots, char_side);
        memmove(dots, dots + char_side, char_bytes - char_side);
        memcpy(last_column, wrapped, char_side);
    } else {
        memcpy(wrapped, last_column, char_side);
        memmove(dots + char_side, dots, char_bytes - char_side);
        memcpy(dots, wrapped, char_side);
    }
    show_moved_character();
}

// Left: a quarter turn counter-clockwise, the dot at (x, y) going to
// (y, 31 - x); right: clockwise, to (31 - y, x). Built in a work image and
// copied back whole.
void rotate_quarter(int button) {
    open_shift_group();
    CharImage& image = pattern_set.char_images[current_char];
    CharImage turned;
    for (int x = 0; x < char_side; x++) {
        for (int y = 0; y < char_side; y++) {
            int from_x = button == button_left ? last_dot - y : y;
            int from_y = button == button_left ? x : last_dot - x;
            turned.dots[x * char_side + y] = image.dots[from_x * char_side + from_y];
        }
    }
    image = turned;
    show_moved_character();
}
