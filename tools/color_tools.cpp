// Tools 10, 11 and 12, which work on colours rather than shapes: the erase of
// the whole character, the colour mask that protects the dots of chosen
// colours from being painted over, and the replace of one colour by another.
// The button that starts them makes no difference.
#include "display/planar.h"
#include "editor/pattern_store.h"
#include "editor/redraws.h"
#include "editor/regions.h"
#include "editor/status_line.h"
#include "editor/texts.h"
#include "input/mouse.h"
#include "kit/kit.h"
#include "tools/tool_interaction.h"
#include "tools/tools.h"

enum { mark_on_black = 7, mark_on_color = 0 };

// Paints dot (x, y) of the current character in its canvas cell and its
// thumbnail, and stores it.
static void repaint_dot(int x, int y, int color) {
    paint_current_dot(x, y, color);
    char_dot(current_char, x, y) = static_cast<uint8_t>(color);
}

// The cross of a box's diagonals in the given colour. A masked colour is
// crossed in white on black and in black on any other colour; the same lines
// in the box's own colour take the cross away without a trace.
static void draw_cross(const ScreenRect& box, int color) {
    draw_line(box.x1, box.y1, box.x2, box.y2, color);
    draw_line(box.x2, box.y1, box.x1, box.y2, color);
}
static int cross_color(int color) {
    return color == 0 ? mark_on_black : mark_on_color;
}

// The cursor is not hidden while the erase draws.
void erase_character() {
    show_status_line(program_text(ask_erase));
    wait_buttons_released();
    dos_key_flush();
    // A left press anywhere answers yes; the pointer stays free.
    if (!wait_tool_click(feedback_none)) {
        clear_status_line();
        return;
    }
    wait_buttons_released();
    dos_key_flush();
    take_undo_snapshot(current_char);
    // The mask plays no part: every dot becomes 0.
    for (int y = 0; y < char_side; y++) {
        for (int x = 0; x < char_side; x++) {
            if (char_dot(current_char, x, y) != 0) repaint_dot(x, y, 0);
        }
    }
    clear_status_line();
}

// One colour a click, masked or unmasked in turn, until the right button.
// The colour's button and the swatch that shows it carry the cross.
void toggle_color_masks() {
    apply_pointer_setup(setup_color_panel);
    for (;;) {
        show_status_line(program_text(prompt_which_color));
        int k;
        // The cancel has released the pointer.
        if (!pick_panel_color(&k)) break;
        mouse_hide();
        int mark = color_mask[k] ? k : cross_color(k);
        color_mask[k] = !color_mask[k];
        draw_cross(color_box_of(k), mark);
        if (draw_color == k) draw_cross(draw_swatch, mark);
        if (second_color == k) draw_cross(second_swatch, mark);
        mouse_show();
    }
    clear_status_line();
}

// The cursor, confined to the colour panel, is not hidden while the replace
// draws.
void replace_color() {
    apply_pointer_setup(setup_color_panel);
    show_status_line(program_text(prompt_which_color));
    int old_color, new_color;
    // Each cancel has cleared the status line and released the pointer.
    if (!pick_panel_color(&old_color)) return;
    show_status_line(program_text(prompt_replace_with));
    if (!pick_panel_color(&new_color)) return;
    clear_status_line();
    // A masked colour is not replaced, and the last snapshot stays.
    if (color_mask[old_color]) {
        clear_status_line();
        apply_pointer_setup(setup_release);
        return;
    }
    take_undo_snapshot(current_char);
    if (old_color != new_color) {
        for (int y = 0; y < char_side; y++) {
            for (int x = 0; x < char_side; x++) {
                if (char_dot(current_char, x, y) == old_color) repaint_dot(x, y, new_color);
            }
        }
    }
    apply_pointer_setup(setup_release);
}
