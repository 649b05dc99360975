// The tools that are still to come. Until each is built its button lights and
// darkens and nothing else happens; every definition here goes when the real
// one takes its place.
#include "files/file_selector.h"
#include "tools/tools.h"

void shift_vertical(int) {}
void shift_horizontal(int) {}
void rotate_quarter(int) {}
void undo_redo() {}
void copy_character() {}
void copy_region() {}
void erase_character() {}
void toggle_color_masks() {}
void replace_color() {}
