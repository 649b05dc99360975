// The demo set's inks: its palette, named by colour (demo_set.cpp holds the
// levels).
#pragma once
#include <cstdint>

#include "ptntool/pixel_art.h"

// The palette keeps the roles of the editor's default one: 0 the dark
// ground, 1 a blue, 2 a red and 4 a green (the colours of the level bars),
// 7 the white of the outlines.
enum Ink {
    ink_night = 0,
    ink_blue = 1,
    ink_red = 2,
    ink_purple = 3,
    ink_green = 4,
    ink_cyan = 5,
    ink_yellow = 6,
    ink_white = 7,
    ink_slate = 8,
    ink_indigo = 9,
    ink_maroon = 10,
    ink_orange = 11,
    ink_forest = 12,
    ink_aqua = 13,
    ink_pink = 14,
    ink_silver = 15,
};

extern const uint8_t demo_levels[palette_size][3];
