// Tool 8: one level of undo. The store keeps one snapshot, undo_image, of one
// slot, undo_char; undo exchanges the two, so that the next undo brings back
// what this one took away. Nothing is prompted, the pointer stays where it is
// and the cursor stays shown.
#include "editor/pattern_store.h"
#include "editor/redraws.h"
#include "input/mouse.h"
#include "kit/kit.h"
#include "tools/tools.h"

enum { nothing_to_undo = -1, no_stroke = -1 };

void undo_redo() {
    if (undo_char == nothing_to_undo) return;
    // Once a press: a held button does not swap the images back and forth.
    wait_buttons_released();
    dos_key_flush();
    // The next change of any kind takes a snapshot of its own.
    stroke_color = no_stroke;
    CharImage& slot = pattern_set.char_images[undo_char];
    CharImage held = slot;
    slot = undo_image();
    undo_image() = held;
    // undo_image now holds what the canvas shows, so only the cells that
    // the exchange changed are repainted.
    if (current_char == undo_char) redraw_canvas(current_char, undo_slot, 0);
    draw_thumbnail(undo_char);
    wait_buttons_released();
}
