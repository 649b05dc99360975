// Free-hand dots, the choice of character and colours, and the palette
// sliders: what a press does in the canvas, the selector, the colour panel
// and the level bars.
#include "editor/handlers.h"

#include "display/pages.h"
#include "display/planar.h"
#include "editor/pattern_store.h"
#include "editor/redraws.h"
#include "editor/regions.h"
#include "input/mouse.h"

enum { no_level = 16, no_stroke = -1 };

void paint_dot() {
    int x = canvas_dot_x(mouse_x), y = canvas_dot_y(mouse_y);
    uint8_t& dot = char_dot(current_char, x, y);
    if (dot == draw_color || color_mask[dot]) return;
    mouse_hide();
    // A stroke of one colour shares one undo copy, so that one undo takes
    // back all its dots.
    if (stroke_color != draw_color) {
        undo_image() = pattern_set.char_images[current_char];
        stroke_color = draw_color;
    }
    undo_char = current_char;
    paint_current_dot(x, y, draw_color);
    mouse_show();
    dot = static_cast<uint8_t>(draw_color);
}

void select_char() {
    int n = selector_slot_at(mouse_x, mouse_y);
    if (n == current_char || n >= char_slot_count) return;
    int old = current_char;
    current_char = static_cast<int16_t>(n);
    // The undo copy still belongs to the character last changed.
    stroke_color = no_stroke;
    mouse_hide();
    ScreenRect frame = selector_frame_of(old);
    draw_frame(frame.x1, frame.y1, frame.x2, frame.y2, 0);
    frame = selector_frame_of(n);
    draw_frame(frame.x1, frame.y1, frame.x2, frame.y2, 7);
    mouse_show();
    redraw_canvas(n, old, 0);
}

void select_color(int which) {
    int16_t k = static_cast<int16_t>(color_at(mouse_x, mouse_y));
    int16_t& field = which == 0 ? draw_color : second_color;
    if (field == k) return;
    field = k;
    draw_color_indicators();
}

void pick_color() {
    int v = char_dot(current_char, canvas_dot_x(mouse_x), canvas_dot_y(mouse_y));
    if (v == draw_color) return;
    draw_color = static_cast<int16_t>(v);
    draw_color_indicators();
}

void drag_sliders() {
    int last = no_level;
    mouse_set_range(slider_area.x1, slider_area.y1, slider_area.x2, slider_area.y2);
    while (left_button()) {
        mouse_read();
        int v = (mouse_x - slider_left) / slider_level_width;
        // The range holds the pointer over the bars; the clamp keeps a level
        // within 0..15 whatever the driver reports.
        if (v < 0) v = 0;
        if (v > level_count - 1) v = level_count - 1;
        if (v == last) continue;
        last = v;
        int16_t* levels = pattern_set.palette[draw_color];
        for (int i = 0; i < 3; i++) {
            const ScreenRect& row = slider_rows[i];
            if (mouse_in_rect(row.x1, row.y1, row.x2, row.y2)) {
                levels[i] = static_cast<int16_t>(v);
                break;
            }
        }
        set_palette_entry(draw_color, levels[0], levels[1], levels[2]);
        draw_color_indicators();
    }
    mouse_set_range(whole_screen.x1, whole_screen.y1, whole_screen.x2, whole_screen.y2);
}

void swap_colors(int16_t* a, int16_t* b) {
    int16_t t = *a;
    *a = *b;
    *b = t;
}
