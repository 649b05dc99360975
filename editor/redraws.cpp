// The parts of the editor screen that the editing changes, drawn again from
// the pattern store.
#include "editor/redraws.h"

#include "display/pages.h"
#include "display/planar.h"
#include "display/text_layer.h"
#include "editor/pattern_store.h"
#include "editor/regions.h"
#include "editor/texts.h"
#include "input/mouse.h"

enum { mark_on_black = 7, mark_on_color = 0 };

// The level bars light in the default palette's red, green and blue.
static const int level_bar_colors[3] = {2, 4, 1};

static const TextId slider_labels[3] = {label_red, label_green, label_blue};

void fill_rect(const ScreenRect& r, int color) {
    fill_box(r.x1, r.y1, r.x2, r.y2, color);
}
void frame_rect(const ScreenRect& r, int color) {
    draw_frame(r.x1, r.y1, r.x2, r.y2, color);
}

void paint_canvas_face(int x, int y, int color) {
    fill_rect(canvas_face_of(x, y), color);
}
void paint_current_dot(int x, int y, int color) {
    paint_canvas_face(x, y, color);
    put_dot(thumbnail_x(current_char, x), thumbnail_y(current_char, y), color);
}

// A cross of the swatch's diagonals that marks a protected colour; it stays
// inside the box, so repainting the box removes it.
static void draw_mask_cross(const ScreenRect& box, int color) {
    int mark = color == 0 ? mark_on_black : mark_on_color;
    draw_line(box.x1, box.y1, box.x2, box.y2, mark);
    draw_line(box.x2, box.y1, box.x1, box.y2, mark);
}

void draw_color_indicators() {
    mouse_hide();
    for (int i = 0; i < 3; i++) {
        int level = pattern_set.palette[draw_color][i];
        for (int k = 0; k < level_count; k++) {
            fill_rect(level_box_of(i, k), k < level ? level_bar_colors[i] : 0);
        }
    }
    fill_rect(draw_swatch, draw_color);
    fill_rect(second_swatch, second_color);
    if (color_mask[draw_color]) draw_mask_cross(draw_swatch, draw_color);
    if (color_mask[second_color]) draw_mask_cross(second_swatch, second_color);
    mouse_show();
}

void draw_slider_labels() {
    for (int i = 0; i < 3; i++) {
        text_cursor_to(slider_label_column, slider_label_row + i);
        text_print("%s", program_text(slider_labels[i]));
    }
}

void redraw_canvas(int shown, int compared, int all) {
    for (int y = 0; y < char_side; y++) {
        for (int x = 0; x < char_side; x++) {
            int v = char_dot(shown, x, y);
            if (all || v != char_dot(compared, x, y)) paint_canvas_face(x, y, v);
        }
    }
}

void draw_thumbnail(int slot) {
    for (int y = 0; y < char_side; y++) {
        for (int x = 0; x < char_side; x++) {
            put_dot(thumbnail_x(slot, x), thumbnail_y(slot, y), char_dot(slot, x, y));
        }
    }
}

void load_palette_registers() {
    for (int i = 0; i < color_count; i++) {
        const int16_t* level = pattern_set.palette[i];
        set_palette_entry(i, level[0], level[1], level[2]);
    }
}

// Black becomes white and every other colour black: twice restores a button
// drawn in 0 and 7.
void toggle_tool_highlight(int tool) {
    mouse_hide();
    int left = tool_cell_x(tool), top = tool_cell_y(tool);
    for (int y = top; y < top + tool_side; y++) {
        for (int x = left; x < left + tool_side; x++) {
            put_dot(x, y, get_dot(x, y) == 0 ? outline_color : 0);
        }
    }
    mouse_show();
}

void refresh_all() {
    load_palette_registers();
    draw_color_indicators();
    // The work slot is never loaded, so its thumbnail is still right.
    for (int slot = 0; slot < file_char_count; slot++) draw_thumbnail(slot);
    redraw_canvas(current_char, current_char, 1);
    // A load cannot be undone, and the next free-hand dot starts a new copy.
    undo_char = -1;
    stroke_color = -1;
}
