// The redraw operations of the editor screen, which the rest of the program
// calls after it changes the pattern store.
#pragma once

#include "editor/regions.h"

// Outlines, the grid and the buttons' pictures are drawn in colour 7.
enum { outline_color = 7 };

void fill_rect(const ScreenRect& r, int color);
void frame_rect(const ScreenRect& r, int color);

void draw_color_indicators();
void draw_slider_labels();
// Repaints the canvas dots of image shown where all is 1 or they differ from
// image compared (slots 0..28).
void redraw_canvas(int shown, int compared, int all);
void draw_thumbnail(int slot);
void load_palette_registers();
void toggle_tool_highlight(int tool);
void refresh_all();
