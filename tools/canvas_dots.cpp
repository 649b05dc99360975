#include "tools/canvas_dots.h"

#include <cassert>
#include <cstdint>

#include "display/planar.h"
#include "editor/pattern_store.h"
#include "editor/redraws.h"
#include "editor/regions.h"

enum {
    // Preview markers inside a cell's face: a 5 x 5 square two dots in from
    // the cell's corner, or a 7 x 7 outline one dot in.
    marker_square_inset = 3,
    marker_square_side = 5,
    marker_outline_inset = 2,
    marker_outline_side = 7,
    // A marker over a dot that already has the colour: white on black, black
    // on any other colour.
    mark_on_black = 7,
    mark_on_color = 0,
};

[[maybe_unused]] static int in_grid(int x, int y) {
    return x >= 0 && x < char_side && y >= 0 && y < char_side;
}

// The preview ignores the colour mask: it shows the shape, not what the
// commit will let through.
void mark_preview_cell(int x, int y, int color) {
    assert(in_grid(x, y));
    int left = canvas_left + canvas_cell * x, top = canvas_top + canvas_cell * y;
    if (char_dot(current_char, x, y) == color) {
        int x1 = left + marker_outline_inset, y1 = top + marker_outline_inset;
        draw_frame(x1, y1, x1 + marker_outline_side - 1, y1 + marker_outline_side - 1,
                   color == 0 ? mark_on_black : mark_on_color);
    } else {
        int x1 = left + marker_square_inset, y1 = top + marker_square_inset;
        fill_box(x1, y1, x1 + marker_square_side - 1, y1 + marker_square_side - 1, color);
    }
}

void commit_dot(int x, int y) {
    assert(in_grid(x, y));
    uint8_t& dot = char_dot(current_char, x, y);
    if (color_mask[dot]) return;
    paint_current_dot(x, y, draw_color);
    dot = static_cast<uint8_t>(draw_color);
}
