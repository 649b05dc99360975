// The editor screen: built once on a hidden page, afterwards repainted only in
// the parts that the editing changes.
#include "editor/editor_screen.h"

#include "display/mag_image.h"
#include "display/pages.h"
#include "display/planar.h"
#include "display/text_layer.h"
#include "editor/pattern_store.h"
#include "editor/regions.h"
#include "editor/tool_icons.h"
#include "formats/sjis.h"
#include "input/mouse.h"

enum { outline_color = 7, mark_on_black = 7, mark_on_color = 0 };

// The level bars light in the default palette's red, green and blue.
static const int level_bar_colors[3] = {2, 4, 1};

static const char* const slider_label_texts[3] = {
    "R 0 　　　　　　　15 ",
    "G 0 　　　　　　　15 ",
    "B 0 　　　　　　　15 ",
};

static void fill_rect(const ScreenRect& r, int color) {
    fill_box(r.x1, r.y1, r.x2, r.y2, color);
}
static void frame_rect(const ScreenRect& r, int color) {
    draw_frame(r.x1, r.y1, r.x2, r.y2, color);
}

// A cross of the swatch's diagonals that marks a protected colour; it stays
// inside the box, so repainting the box removes it.
static void draw_mask_cross(const ScreenRect& box, int color) {
    int mark = color == 0 ? mark_on_black : mark_on_color;
    draw_line(box.x1, box.y1, box.x2, box.y2, mark);
    draw_line(box.x2, box.y1, box.x1, box.y2, mark);
}

static void draw_grid() {
    frame_rect(canvas_outline, outline_color);
    for (int i = 1; i < char_side; i++) {
        int x = canvas_left + canvas_cell * i;
        draw_line(x, canvas_outline.y1, x, canvas_outline.y2, outline_color);
    }
    for (int i = 1; i < char_side; i++) {
        int y = canvas_top + canvas_cell * i;
        draw_line(canvas_outline.x1, y, canvas_outline.x2, y, outline_color);
    }
}

void set_up_editor_screen(int use_background) {
    set_graphics_mode(1, 400);
    clear_both_pages();
    // Drawn on page 0 while the empty page 1 is shown; then shown at once.
    draw_editor_screen(0, 1, use_background);
    set_display_page(0);
    draw_slider_labels();
    text_cursor_to(5, 23);
    text_print("x:   y:   ");
    mouse_show();
}

void draw_editor_screen(int access_page, int display_page, int use_background) {
    set_draw_page(access_page);
    set_display_page(display_page);
    // The background picture carries the outlines, the grid and the icons.
    if (use_background) {
        show_mag_image("zired.mag");
    } else {
        draw_grid();
        frame_rect(selector_outline, outline_color);
        frame_rect(selector_frame_of(current_char), outline_color);
        draw_tool_icons();
        frame_rect(color_outline, outline_color);
    }
    for (int i = 0; i < color_columns; i++) {
        fill_rect(color_box_of(i), i);
        fill_rect(color_box_of(i + color_columns), i + color_columns);
    }
    if (!use_background) frame_rect(draw_swatch_outline, outline_color);
    fill_rect(draw_swatch, draw_color);
    if (!use_background) frame_rect(second_swatch_outline, outline_color);
    fill_rect(second_swatch, second_color);
    draw_color_indicators();
    for (int slot = 0; slot < char_slot_count; slot++) draw_thumbnail(slot);
    redraw_canvas(current_char, current_char, 1);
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
        text_cursor_to(47, 19 + i);
        text_print("%s", sjis(slider_label_texts[i]));
    }
}

void redraw_canvas(int shown, int compared, int all) {
    for (int y = 0; y < char_side; y++) {
        for (int x = 0; x < char_side; x++) {
            int v = char_dot(shown, x, y);
            if (all || v != char_dot(compared, x, y)) fill_rect(canvas_face_of(x, y), v);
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

void draw_tool_icons() {
    for (int t = 0; t < tool_count; t++) {
        for (int r = 0; r < tool_side; r++) {
            for (int w = 0; w < 2; w++) {
                for (int b = 0; b < 16; b++) {
                    if (tool_icons[t].rows[r][w] & (0x8000 >> b)) {
                        put_dot(tool_cell_x(t) + 16 * w + b, tool_cell_y(t) + r, outline_color);
                    }
                }
            }
        }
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
