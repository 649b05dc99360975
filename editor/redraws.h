// The redraw operations of the editor screen, which the rest of the program
// calls after it changes the pattern store.
#pragma once

#include "editor/regions.h"

// Outlines, the grid and the buttons' pictures are drawn in colour 7.
enum { outline_color = 7 };

void fill_rect(const ScreenRect& r, int color);
void frame_rect(const ScreenRect& r, int color);

// The face of canvas dot (x, y) in a colour: every dot the canvas shows is
// painted here, and the grid lines between the faces are never touched.
void paint_canvas_face(int x, int y, int color);
// Dot (x, y) of the current character shown in a colour: its canvas face,
// then its thumbnail dot. The pattern store is the caller's to change.
void paint_current_dot(int x, int y, int color);

void draw_color_indicators();
void draw_slider_labels();
// Repaints the canvas dots of image shown where all is 1 or they differ from
// image compared (slots 0..28).
void redraw_canvas(int shown, int compared, int all);
void draw_thumbnail(int slot);
void load_palette_registers();
void toggle_tool_highlight(int tool);
void refresh_all();
