// Thin operations on the graphics ports and the graphics BIOS.
#include "display/pages.h"

#include <cstring>

#include "display/planar.h"
#include "kit/kit.h"
#include "machine/machine.h"

void set_palette_entry(int entry, int red, int green, int blue) {
    port_out(0xA8, entry);
    port_out(0xAC, red);
    port_out(0xAA, green);
    port_out(0xAE, blue);
}

void set_graphics_mode(int color_mode, int lines) {
    // The graphics BIOS's display mode call: CH = C0h is the whole 400 lines
    // in colour, the only mode in use.
    (void)lines;
    int18_graphics_mode(0xC0);
    graphics_display_on();
    port_out(0x6A, color_mode);
    color_mode_16 = color_mode;
}

void graphics_display_on() {
    port_out(0xA2, 0x0D);
}
void graphics_display_off() {
    port_out(0xA2, 0x0C);
}
void set_draw_page(int page) {
    port_out(0xA6, page);
}
void set_display_page(int page) {
    port_out(0xA4, page);
}

void clear_draw_page() {
    uint8_t* const* planes = graphics_planes();
    for (int p = 0; p < plane_count; p++) memset(planes[p], 0, plane_bytes);
    graphics_memory_touched();
}

void clear_both_pages() {
    set_draw_page(1);
    clear_draw_page();
    set_draw_page(0);
    clear_draw_page();
}

void wait_frames(int n) {
    for (int i = 0; i < n; i++) wait_vertical_retrace();
}
