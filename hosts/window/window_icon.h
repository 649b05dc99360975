// The window's icon, drawn at build time from a character of the example set
// (packaging/make_icon.cpp): window_icon_side x window_icon_side dots of red,
// green, blue and alpha, a byte each, row by row.
#pragma once

extern const int window_icon_side;
extern const unsigned char window_icon_rgba[];
