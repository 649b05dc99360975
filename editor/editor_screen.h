// The editor screen: its layout, the one-time set-up on a hidden page and the
// redraw operations that the rest of the program calls after it changes the
// pattern store.
#pragma once

void set_up_editor_screen(int use_background);
void draw_editor_screen(int access_page, int display_page, int use_background);
void draw_color_indicators();
void draw_slider_labels();
// Repaints the canvas dots of image shown where all is 1 or they differ from
// image compared (slots 0..28).
void redraw_canvas(int shown, int compared, int all);
void draw_thumbnail(int slot);
void load_palette_registers();
void draw_tool_icons();
void toggle_tool_highlight(int tool);
void refresh_all();
