// Tool 9: copies dots. The right button copies a rectangle of the current
// character to another place in it, sparing the target dots of masked
// colours; the left button copies the whole character into another slot,
// whatever the mask.
#include "display/planar.h"
#include "editor/pattern_store.h"
#include "editor/redraws.h"
#include "editor/regions.h"
#include "editor/status_line.h"
#include "editor/texts.h"
#include "input/mouse.h"
#include "kit/kit.h"
#include "tools/grid_shapes.h"
#include "tools/tool_interaction.h"
#include "tools/tools.h"

static void swap_cells(int* a, int* b) {
    int t = *a;
    *a = *b;
    *b = t;
}

// The outline of the target, a rectangle of the source's size with its
// top-left corner on the cell under the pointer, follows the pointer until a
// left press places it or the right button cancels. Gives 0 on the cancel,
// with the outline gone and the pointer released; on the press the outline
// is gone, the buttons are up and the cursor is left hidden.
struct CopySize {
    int width, height;
};

// Clipped to the grid: the right and bottom sides show only when they lie
// inside it.
static int preview_target(int x, int y, const void* context) {
    const CopySize& size = *static_cast<const CopySize*>(context);
    return grid_rect(x, y, x + size.width - 1, y + size.height - 1, raster_preview, rect_frame);
}

static int place_copy_target(int width, int height, int* tx, int* ty) {
    const CopySize size = {width, height};
    PointerPreview preview = no_preview;
    for (;;) {
        follow_pointer_preview(&preview, preview_target, &size);
        // The right button is tested first, and again after a left press,
        // so that both buttons at once cancel also when the right one comes
        // down between the two tests.
        int cancel = right_button();
        if (!cancel && left_button()) {
            if (!right_button()) break;
            cancel = 1;
        }
        if (cancel) {
            mouse_hide();
            erase_preview(preview.count);
            mouse_show();
            apply_pointer_setup(setup_release);
            wait_buttons_released();
            clear_status_line();
            return 0;
        }
    }
    wait_buttons_released();
    mouse_hide();
    erase_preview(preview.count);
    *tx = preview.previous_x;
    *ty = preview.previous_y;
    return 1;
}

void copy_region() {
    reset_coordinate_display();
    apply_pointer_setup(setup_canvas);
    show_status_line(program_text(prompt_start_point));
    int x0, y0;
    // The cancel has cleared the status line and released the pointer.
    if (!pick_canvas_cell(&x0, &y0)) return;
    show_status_line(program_text(prompt_end_point));
    track_rubber_band(x0, y0, rubber_copy);
    int x1 = canvas_dot_x(mouse_x), y1 = canvas_dot_y(mouse_y);
    if (x0 > x1) swap_cells(&x0, &x1);
    if (y0 > y1) swap_cells(&y0, &y1);
    wait_buttons_released();
    show_status_line(program_text(prompt_copy_to));
    int tx, ty;
    if (!place_copy_target(x1 - x0 + 1, y1 - y0 + 1, &tx, &ty)) return;

    // The source is read from the snapshot, so a target that overlaps it
    // receives the source as it was before the copy.
    take_undo_snapshot(current_char);
    for (int j = 0; j <= y1 - y0 && ty + j < char_side; j++) {
        for (int i = 0; i <= x1 - x0 && tx + i < char_side; i++) {
            uint8_t& dot = char_dot(current_char, tx + i, ty + j);
            if (color_mask[dot]) continue;
            dot = char_dot(undo_slot, x0 + i, y0 + j);
            paint_current_dot(tx + i, ty + j, dot);
        }
    }
    mouse_show();
    clear_status_line();
    apply_pointer_setup(setup_release);
}

// Only the target's thumbnail shows the copy: the canvas keeps the current
// character, which the copy does not change.
void copy_character() {
    show_status_line(program_text(prompt_copy_to));
    wait_buttons_released();
    dos_key_flush();
    apply_pointer_setup(setup_char_selector);
    if (!wait_tool_click(feedback_char_names)) {
        apply_pointer_setup(setup_release);
        return;
    }
    wait_buttons_released();
    // The slot under the pointer after the release.
    mouse_read();
    int t = selector_slot_at(mouse_x, mouse_y);
    // The selector set-up keeps the pointer over the 28 thumbnails.
    if (t < 0 || t >= char_slot_count) {
        clear_status_line();
        apply_pointer_setup(setup_release);
        return;
    }
    mouse_hide();
    take_undo_snapshot(t);
    for (int y = 0; y < char_side; y++) {
        for (int x = 0; x < char_side; x++) {
            uint8_t v = char_dot(current_char, x, y);
            uint8_t& dot = char_dot(t, x, y);
            if (dot == v) continue;
            dot = v;
            put_dot(thumbnail_x(t, x), thumbnail_y(t, y), v);
        }
    }
    mouse_show();
    clear_status_line();
    apply_pointer_setup(setup_release);
}
