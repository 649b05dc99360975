// What the tools share: the pointer set-ups, the click waits with the right
// button as cancel, Tab held to swap the colours, the rubber band in the
// canvas and the undo snapshot.
#include "tools/tool_interaction.h"

#include "display/pages.h"
#include "display/text_layer.h"
#include "editor/handlers.h"
#include "editor/pattern_store.h"
#include "editor/redraws.h"
#include "editor/regions.h"
#include "editor/status_line.h"
#include "editor/texts.h"
#include "input/mouse.h"
#include "kit/kit.h"
#include "machine/machine.h"
#include "tools/grid_shapes.h"

enum {
    // Retraces between two swaps while Tab is held.
    tab_swap_frames = 5,
    // wait_tool_click's "nothing shown yet": no character has this number.
    no_char_shown = char_slot_count + 1,
};

// Where each set-up glides the pointer, and the range it confines it to.
struct PointerSetupRow {
    int glides;
    int x, y;
    ScreenRect range;
};

// Each glides to the first cell of its region (a canvas dot's face, a
// colour's box, a thumbnail) and holds the pointer over the region; the
// colour panel's range is the tools' pick grid.
static const PointerSetupRow pointer_setups[] = {
    {1, canvas_face_of(0, 0).x1, canvas_face_of(0, 0).y1, canvas_area},  // setup_canvas
    {1, color_left, color_top, color_pick_area},                         // setup_color_panel
    {1, thumbnail_left, thumbnail_top, selector_area},                   // setup_char_selector
    {0, 0, 0, whole_screen},                                             // setup_release
};

void apply_pointer_setup(int setup) {
    const PointerSetupRow& row = pointer_setups[setup];
    if (row.glides) {
        mouse_glide_to(row.x, row.y);
        mouse_x = static_cast<int16_t>(row.x);
        mouse_y = static_cast<int16_t>(row.y);
    }
    mouse_set_range(row.range.x1, row.range.y1, row.range.x2, row.range.y2);
}

void reset_coordinate_display() {
    text_cursor_to(coordinates_column, coordinates_row);
    text_print("%s", program_text(coordinates_at_origin));
}

void show_cell_coordinates(int x, int y) {
    text_cursor_to(coordinates_column, coordinates_row);
    text_print(program_text(coordinates_of_dot), x, y);
}

// Inside a tool Tab counts while it is held, not when it is typed.
void poll_tab_swap() {
    if (!(int18_key_sense(tab_key_group) & (1 << tab_key_bit))) return;
    swap_colors(&draw_color, &second_color);
    draw_color_indicators();
    wait_frames(tab_swap_frames);
}

int wait_tool_click(int feedback) {
    int last_char = no_char_shown;
    int last_x = 0, last_y = 0;
    if (feedback != feedback_none) reset_coordinate_display();
    for (;;) {
        if (feedback == feedback_coordinates) {
            mouse_read();
            int x = canvas_dot_x(mouse_x), y = canvas_dot_y(mouse_y);
            if (x != last_x || y != last_y) {
                show_cell_coordinates(x, y);
                last_x = x;
                last_y = y;
            }
        } else if (feedback == feedback_char_names) {
            mouse_read();
            int n = selector_slot_at(mouse_x, mouse_y);
            // The selector set-up keeps n within the 28 names; a pointer
            // outside it shows nothing rather than a name that is not there.
            if (n != last_char && n >= 0 && n < char_slot_count) {
                show_status_line(program_text(char_name_text(n)));
                last_char = n;
            }
        }
        if (left_button()) return 1;
        if (right_button()) {
            clear_status_line();
            dos_key_flush();
            wait_buttons_released();
            // Keys typed while the cancelling button was held belong to the
            // tool too, and are dropped with the others.
            dos_key_flush();
            return 0;
        }
        poll_tab_swap();
    }
}

int pick_canvas_cell(int* x, int* y) {
    wait_buttons_released();
    dos_key_flush();
    if (!wait_tool_click(feedback_coordinates)) {
        apply_pointer_setup(setup_release);
        return 0;
    }
    mouse_read();
    *x = canvas_dot_x(mouse_x);
    *y = canvas_dot_y(mouse_y);
    return 1;
}

int pick_panel_color(int* color) {
    wait_buttons_released();
    dos_key_flush();
    if (!wait_tool_click(feedback_none)) {
        apply_pointer_setup(setup_release);
        return 0;
    }
    // The position at the press.
    mouse_read();
    wait_buttons_released();
    dos_key_flush();
    *color = color_picked_at(mouse_x, mouse_y);
    return 1;
}

void erase_preview(int count) {
    for (int i = 0; i < count; i++) {
        int x = point_list[i].x, y = point_list[i].y;
        paint_canvas_face(x, y, char_dot(current_char, x, y));
    }
}

void follow_pointer_preview(PointerPreview* p, PreviewDrawer draw, const void* context) {
    mouse_read();
    int x = canvas_dot_x(mouse_x), y = canvas_dot_y(mouse_y);
    if (x != p->shown_x || y != p->shown_y) {
        show_cell_coordinates(x, y);
        p->shown_x = x;
        p->shown_y = y;
    }
    poll_tab_swap();
    if (x != p->previous_x || y != p->previous_y) {
        mouse_hide();
        erase_preview(p->count);
        p->previous_x = x;
        p->previous_y = y;
        p->count = draw(x, y, context);
        mouse_show();
    }
}

struct RubberBand {
    int x0, y0, shape;
};

// Marks the shape's cells from the start cell to (x1, y1) in preview mode.
static int preview_shape(int x1, int y1, const void* context) {
    const RubberBand& band = *static_cast<const RubberBand*>(context);
    int x0 = band.x0, y0 = band.y0;
    switch (band.shape) {
        case rubber_line:
            return grid_line(x0, y0, x1, y1, raster_preview);
        case rubber_circle:
            return grid_circle(x0, y0, circle_radius(x0, y0, x1, y1), raster_preview);
        case rubber_frame:
        case rubber_box:
        case rubber_copy:
            return grid_rect(x0, y0, x1, y1, raster_preview, rect_frame);
    }
    return 0;
}

// Nothing cancels a drag: the right button is not read here.
void track_rubber_band(int x0, int y0, int shape) {
    const RubberBand band = {x0, y0, shape};
    PointerPreview preview = no_preview;
    do {
        follow_pointer_preview(&preview, preview_shape, &band);
    } while (left_button());
    mouse_hide();
    erase_preview(preview.count);
    mouse_show();
}

void take_undo_snapshot(int slot) {
    undo_char = static_cast<int16_t>(slot);
    undo_image() = pattern_set.char_images[slot];
    // The next free-hand dot starts a copy of its own.
    stroke_color = -1;
}
