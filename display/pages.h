// The display controls beside the primitives: the palette registers, the
// display and colour modes, the two graphics pages, and frame waits.
#pragma once

void set_palette_entry(int entry, int red, int green, int blue);
void set_graphics_mode(int color_mode, int lines);
void graphics_display_on();
void graphics_display_off();
void set_draw_page(int page);
void set_display_page(int page);
void clear_draw_page();
// Clears page 1 and then page 0, and leaves page 0 the draw page: what the
// start-up, the editor screen's set-up and the shutdown each do.
void clear_both_pages();
// Returns after n vertical retraces; at once for 0.
void wait_frames(int n);
