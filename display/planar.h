// Drawing on the four-plane graphics screen of 640 x 400 dots in 16 colours.
// Every primitive draws into the draw page and draws nothing at all when any
// of its coordinates lies off the screen. Corners and ends are inclusive.
#pragma once

enum { screen_last_x = 639, screen_last_y = 399 };

// 1 while the display runs in 16 colours; set by set_graphics_mode.
extern int color_mode_16;

void plane_write(int offset, int mask, int color);
void put_dot(int x, int y, int color);
int get_dot(int x, int y);  // 0..15, or -1 off the screen
void draw_hline(int x1, int y, int x2, int color);
void draw_vline(int x, int y1, int y2, int color);
void fill_box(int x1, int y1, int x2, int y2, int color);
void draw_line(int x1, int y1, int x2, int y2, int color);
void draw_frame(int x1, int y1, int x2, int y2, int color);
