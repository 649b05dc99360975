// The direct-manipulation handlers that the main loop calls while a button is
// down over a region of the editor screen. They read the pointer position
// that the last region test left in mouse_x and mouse_y.
#pragma once
#include <cstdint>

void paint_dot();    // left button in the canvas
void select_char();  // left button in the character selector
// Left (0, draw_color) or right (1, second_color) button in the colour panel.
void select_color(int which);
void pick_color();  // right button in the canvas
// Left button in the sliders; returns when the button is released.
void drag_sliders();
// Tab, in the main loop and in the tools, swaps draw_color and second_color.
void swap_colors(int16_t* a, int16_t* b);
