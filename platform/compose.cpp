// Turns the machine's screen into host pixels: the display page through the
// palette registers, the text layer in the eight digital colours over it, the
// blinking text cursor and, when the host asks, the mouse driver's pointer.
#include <cstring>

#include "platform/glyphs.h"
#include "platform/host.h"
#include "platform/model.h"
#include "platform/sjis.h"

// expanded[b] holds the eight dots of plane byte b as eight bytes of 0 or 1,
// leftmost dot in the lowest byte.
static uint64_t expanded[256];
// Set once the table is filled; compose_graphics builds it on first use.
static int expanded_ready;

// The dots are reversed on the way: bit 7, the leftmost dot, goes to byte 0 and bit 0 to byte 7.
// So 0x80 becomes 1, and 0x01 becomes 1 << 56.
static void make_expanded() {
    for (int b = 0; b < 256; b++) {
        uint64_t v = 0;
        for (int k = 0; k < 8; k++) v |= static_cast<uint64_t>((b >> (7 - k)) & 1) << (8 * k);
        expanded[b] = v;
    }
    expanded_ready = 1;
}

// Levels run from 0 to 15, and 0x11 stretches them to 0 to 255. The result is 0xAARRGGBB with full
// alpha: levels 15, 0, 8 give 0xFFFF0088.
static uint32_t rgb_of_levels(int r, int g, int b) {
    return 0xFF000000u | static_cast<uint32_t>(r * 0x11) << 16 |
           static_cast<uint32_t>(g * 0x11) << 8 | static_cast<uint32_t>(b * 0x11);
}

// The eight digital colours: bit 0 blue, bit 1 red, bit 2 green.
static uint32_t digital_color(int bits) {
    return rgb_of_levels((bits & 2) ? 15 : 0, (bits & 4) ? 15 : 0, (bits & 1) ? 15 : 0);
}

// Writes every dot of the frame, so nothing of the frame before is left under the layers drawn
// next. With the display off the graphics are black, but text and cursor are still laid over them.
static void compose_graphics(uint32_t* rgba) {
    if (!graphics_hw.display_on) {
        for (int i = 0; i < screen_width * screen_height; i++) rgba[i] = 0xFF000000u;
        return;
    }
    if (!expanded_ready) make_expanded();
    uint32_t colors[16];
    for (int i = 0; i < 16; i++) {
        // Without the colour mode only the low three bits of the index count, so colours 8 to 15
        // repeat 0 to 7.
        colors[i] = graphics_hw.color_mode
                        ? rgb_of_levels(graphics_hw.palette[i][0], graphics_hw.palette[i][1],
                                        graphics_hw.palette[i][2])
                        : digital_color(i & 7);
    }
    const uint8_t(*page)[32000] = graphics_hw.planes[graphics_hw.display_page];
    for (int offset = 0; offset < 32000; offset++) {
        // Eight dots are worked out at once. Each byte of the expanded words is 0 or 1, so a shift
        // of up to 3 stays within its byte, and plane p becomes bit p of the dot's colour. A
        // leftmost dot set in planes 0 and 2 makes the lowest byte 5.
        uint64_t dots = expanded[page[0][offset]] | expanded[page[1][offset]] << 1 |
                        expanded[page[2][offset]] << 2 | expanded[page[3][offset]] << 3;
        uint32_t* out = rgba + offset * 8;
        for (int k = 0; k < 8; k++) out[k] = colors[(dots >> (8 * k)) & 15];
    }
}

// Moves the three colour bits down to the order digital_color takes. The console's white, 0xE1,
// gives 7; 0x41 has only bit 6 set and gives 2, red.
static uint32_t text_color(uint8_t attribute) {
    // Attribute bits 5, 6, 7: blue, red, green.
    return digital_color((attribute >> 5 & 1) | (attribute >> 6 & 1) << 1 |
                         (attribute >> 7 & 1) << 2);
}

// One glyph row of up to 16 dots (bit 15 leftmost) into a cell run.
static void put_glyph_row(uint32_t* row, unsigned bits, int width, uint32_t color, int reverse) {
    for (int x = 0; x < width; x++) {
        int on = (bits >> (15 - x)) & 1;
        // Normal text paints the set dots and reverse text the clear ones; the other dots keep the
        // graphics beneath. reverse must be exactly 0 or 1 for this comparison.
        if (on != reverse) row[x] = color;
    }
}

static void compose_text(uint32_t* rgba) {
    for (int r = 0; r < text_rows; r++) {
        for (int c = 0; c < text_columns; c++) {
            uint8_t ch = text_screen.chars[r][c];
            uint8_t attribute = text_screen.attributes[r][c];
            int reverse = (attribute & 0x04) != 0;
            if (!(attribute & 0x01)) continue;  // secret: nothing shows
            // A blank in reverse video is a solid block, so it must still be drawn.
            if (ch == ' ' && !reverse) continue;
            uint32_t color = text_color(attribute);
            uint32_t* cell = rgba + (r * 16) * screen_width + c * 8;
            // A two-byte character takes its colour and reverse from its first cell alone. A first
            // byte in the last column has no partner in its row and is drawn as a half-width cell.
            if (sjis_lead_byte(ch) && c + 1 < text_columns) {
                uint16_t code = static_cast<uint16_t>(ch << 8 | text_screen.chars[r][c + 1]);
                const uint8_t* glyph = glyph_full(code);
                // Without a glyph for the pair, the first byte falls through to the half-width
                // font and the next cell is drawn on its own.
                if (glyph) {
                    for (int y = 0; y < 16; y++) {
                        unsigned bits = static_cast<unsigned>(glyph[2 * y] << 8 | glyph[2 * y + 1]);
                        for (int x = 0; x < 16; x++) {
                            if (static_cast<int>((bits >> (15 - x)) & 1) != reverse) {
                                cell[y * screen_width + x] = color;
                            }
                        }
                    }
                    // Together with the loop's own step this passes over the second byte's cell,
                    // which would otherwise be drawn over the right half.
                    c++;
                    continue;
                }
            }
            const uint8_t* glyph = glyph_half(ch);
            for (int y = 0; y < 16; y++) {
                // put_glyph_row reads from bit 15 down, so the eight dots of a half-width row move
                // to the upper byte.
                put_glyph_row(cell + y * screen_width, static_cast<unsigned>(glyph[y]) << 8, 8,
                              color, reverse);
            }
        }
    }
}

// The text cursor blinks: 16 retraces shown, 16 hidden.
int text_cursor_lit() {
    if (!text_screen.cursor_shown) return 0;
    // The rate is 5642 retraces in 100 s, the same as in retrace_start, and idle_step_limit stops
    // before multiples of 16 to meet this blink. At 1 s the retrace is 56, 56 / 16 is 3, and an
    // odd number means dark.
    int64_t retrace = machine_clock.now_ns * 5642 / 100'000'000'000;
    return (retrace / 16) % 2 == 0;
}

static void compose_cursor(uint32_t* rgba) {
    if (!text_cursor_lit()) return;
    uint32_t* cell = rgba + (text_screen.row * 16) * screen_width + text_screen.column * 8;
    // The cursor is a white bar on the lowest three lines of its 16-line cell, whatever the cell's
    // attribute.
    for (int y = 13; y < 16; y++) {
        for (int x = 0; x < 8; x++) cell[y * screen_width + x] = 0xFFFFFFFFu;
    }
}

// The driver's arrow, our own: "#" outline, "." white face, hot spot top left.
static const char* const arrow[] = {
    "#",          "##",         "#.#",        "#..#",       "#...#",      "#....#",
    "#.....#",    "#......#",   "#.......#",  "#........#", "#.....#####", "#..#..#",
    "#.# #..#",   "##  #..#",   "#    #..#",  "     #..#",  "      ##",
};

static void compose_pointer(uint32_t* rgba) {
    if (!mouse_driver.installed || mouse_driver.show_count < 0) return;
    int rows = static_cast<int>(sizeof arrow / sizeof arrow[0]);
    for (int y = 0; y < rows; y++) {
        int sy = mouse_driver.y + y;
        // The arrow is cut off at the bottom and right edges; without these tests it would write
        // past the frame or into the next row.
        if (sy >= screen_height) break;
        // The rows differ in length and end at their terminator; a space inside one leaves the dot
        // beneath as it was.
        for (int x = 0; arrow[y][x]; x++) {
            int sx = mouse_driver.x + x;
            if (sx >= screen_width) break;
            char c = arrow[y][x];
            if (c == '#') rgba[sy * screen_width + sx] = 0xFF000000u;
            if (c == '.') rgba[sy * screen_width + sx] = 0xFFFFFFFFu;
        }
    }
}

// The order matters: the graphics overwrite the whole frame, and each later layer covers those
// before it.
void compose_frame(uint32_t* rgba, int with_pointer) {
    compose_graphics(rgba);
    compose_text(rgba);
    compose_cursor(rgba);
    if (with_pointer) compose_pointer(rgba);
}

// Gives the colour numbers of the displayed page before the palette, without text, cursor or
// pointer, and even with the display off. out needs 32000 * 8 bytes, one for each dot; a dot set
// in planes 0 and 3 gives 9.
void display_indices(uint8_t* out) {
    const int page = graphics_hw.display_page;
    for (int offset = 0; offset < 32000; offset++) {
        for (int k = 0; k < 8; k++) {
            int mask = 0x80 >> k;
            int color = 0;
            for (int p = 0; p < 4; p++) {
                if (graphics_hw.planes[page][p][offset] & mask) color |= 1 << p;
            }
            out[offset * 8 + k] = static_cast<uint8_t>(color);
        }
    }
}
