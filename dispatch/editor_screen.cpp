// The editor screen as the editor starts it: the grid, the outlines and the
// tool panel's buttons, or the background picture that carries them, with the
// colours, the thumbnails and the canvas of the pattern store.
#include "dispatch/editor_screen.h"

#include "dispatch/tool_icons.h"
#include "dispatch/tool_table.h"
#include "display/mag_image.h"
#include "display/pages.h"
#include "display/planar.h"
#include "display/text_layer.h"
#include "editor/pattern_store.h"
#include "editor/regions.h"
#include "editor/texts.h"
#include "input/mouse.h"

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
    text_cursor_to(coordinates_column, coordinates_row);
    text_print("%s", program_text(coordinates_at_start));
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
