// The demo character set of the example files: a palette of its own and the
// 27 characters, each drawn to its name.
#pragma once
#include "ptntool/demo_inks.h"
#include "ptntool/pixel_art.h"

// Character slot 0..26 as a 32 x 32 canvas.
Canvas demo_character(int slot);
// Draws the character at (x, y), each dot scale x scale; the ground colour
// around it, reached from its edge, is left out, the same colour inside it
// (a pupil) is drawn. Slot 0, which is all ground, is drawn whole.
void draw_demo_character(Canvas& canvas, int slot, int x, int y, int scale);
// The demo palette and characters into the pattern store.
void put_demo_set();
