// The drawing primitives, straight into graphics memory: a dot is one bit in
// each of the four planes, blue, red, green and intensity.
#include "display/planar.h"

#include "display/line_walk.h"
#include "machine/machine.h"

// In this file only get_dot looks at it; plane_write fills all the planes in either mode.
int color_mode_16;

static int on_screen(int x, int y) {
    return x >= 0 && x <= screen_last_x && y >= 0 && y <= screen_last_y;
}

// Bit p of the colour goes to plane p, for the dots set in mask; the other dots of the byte keep
// their colour. Colour 5 sets them in planes 0 and 2 and clears them in 1 and 3.
void plane_write(int offset, int mask, int color) {
    // An offset off the planes would reach other memory: it writes nothing.
    if (offset < 0 || offset >= plane_bytes) return;
    uint8_t* const* planes = graphics_planes();
    uint8_t bits = static_cast<uint8_t>(mask);
    for (int p = 0; p < plane_count; p++) {
        uint8_t* byte = planes[p] + offset;
        if (color & (1 << p)) {
            *byte = static_cast<uint8_t>(*byte | bits);
        } else {
            *byte = static_cast<uint8_t>(*byte & ~bits);
        }
    }
    graphics_memory_cycle();
}

void put_dot(int x, int y, int color) {
    if (!on_screen(x, y)) return;
    // The leftmost dot is the top bit of its byte: x = 10 lies in byte 1 of the line with mask
    // 20h.
    plane_write(y * plane_line_bytes + x / 8, 0x80 >> (x % 8), color);
}

int get_dot(int x, int y) {
    if (!on_screen(x, y)) return -1;
    uint8_t* const* planes = graphics_planes();
    int offset = y * plane_line_bytes + x / 8;
    int mask = 0x80 >> (x % 8);
    int color = 0;
    // The weights mirror plane_write. Outside 16-colour mode a dot written in colour 9 reads back
    // as 1.
    if (planes[0][offset] & mask) color += 1;
    if (planes[1][offset] & mask) color += 2;
    if (planes[2][offset] & mask) color += 4;
    // The intensity plane counts only in 16-colour mode.
    if (color_mode_16 && (planes[3][offset] & mask)) color += 8;
    return color;
}

void draw_hline(int x1, int y, int x2, int color) {
    if (!on_screen(x1, y) || !on_screen(x2, y)) return;
    // The masks and the byte loop below need x1 to be the left end.
    if (x2 < x1) {
        int t = x1;
        x1 = x2;
        x2 = t;
    }
    // From x1 = 3 the left mask is 1Fh, dots 3 to 7; up to x2 = 10 the right mask is E0h, dots 0
    // to 2 of the next byte.
    int left_mask = 0xFF >> (x1 % 8);
    int right_mask = ~(0xFF >> (x2 % 8 + 1)) & 0xFF;
    int b1 = x1 / 8, b2 = x2 / 8;
    int line = y * plane_line_bytes;
    // Within one byte both limits must hold at once: dots 3 to 5 give 1Fh & FCh = 1Ch. Two
    // separate writes would colour dots outside the line.
    if (b1 == b2) {
        plane_write(line + b1, left_mask & right_mask, color);
        return;
    }
    plane_write(line + b1, left_mask, color);
    for (int b = b1 + 1; b < b2; b++) plane_write(line + b, 0xFF, color);
    plane_write(line + b2, right_mask, color);
}

void draw_vline(int x, int y1, int y2, int color) {
    if (!on_screen(x, y1) || !on_screen(x, y2)) return;
    int top = y1 < y2 ? y1 : y2;
    int bottom = y1 < y2 ? y2 : y1;
    for (int y = top; y <= bottom; y++) put_dot(x, y, color);
}

void fill_box(int x1, int y1, int x2, int y2, int color) {
    if (!on_screen(x1, y1) || !on_screen(x2, y2)) return;
    // y1 must be the upper edge, since with y1 > y2 nothing is drawn; x1 and x2 may come in either
    // order because draw_hline swaps them.
    for (int y = y1; y <= y2; y++) draw_hline(x1, y, x2, color);
}

void draw_line(int x1, int y1, int x2, int y2, int color) {
    if (!on_screen(x1, y1) || !on_screen(x2, y2)) return;
    // A level line takes the byte-wise path, up to eight dots a write, instead of dot by dot.
    if (y1 == y2) {
        draw_hline(x1, y1, x2, color);
        return;
    }
    if (x1 == x2) {
        draw_vline(x1, y1, y2, color);
        return;
    }
    walk_line(x1, y1, x2, y2, [color](int x, int y) { put_dot(x, y, color); });
}

// Opposite corners may come in any order, as draw_line takes its ends either way round. The corner
// dots are drawn twice in the same colour.
void draw_frame(int x1, int y1, int x2, int y2, int color) {
    if (!on_screen(x1, y1) || !on_screen(x2, y2)) return;
    draw_line(x1, y1, x1, y2, color);
    draw_line(x1, y1, x2, y1, color);
    draw_line(x2, y1, x2, y2, color);
    draw_line(x1, y2, x2, y2, color);
}
