// Turns the machine's screen into host pixels: the display page through the
// palette registers, the text layer in the eight digital colours over it, the
// blinking text cursor and, when the host asks, the mouse driver's pointer.
#include <cstring>

#include "formats/sjis.h"
#include "machine/glyphs.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/model.h"

enum { cell_lines = 16, attribute_shown = 0x01, attribute_reverse = 0x04 };

// spread[p][b] puts dot k of byte b of plane p (bit 7 - k) at bit 4k + p:
// or-ing the words of the four planes gives dot k's colour index in bits
// 4k..4k+3, so each byte of the word holds the indices of a pair of
// neighbouring dots.
static uint32_t spread[plane_count][256];
// covers[b][j] has all bits set in the pixels of dot pair j (dots 2j, 2j + 1)
// whose bits are set in glyph byte b.
static uint64_t covers[256][4];
static int tables_ready;

// Two host pixels side by side as one 64-bit word, laid out as in memory.
static uint64_t pixel_pair(uint32_t left, uint32_t right) {
    uint32_t two[2] = {left, right};
    uint64_t pair;
    memcpy(&pair, two, sizeof pair);
    return pair;
}

static void make_tables() {
    for (int b = 0; b < 256; b++) {
        uint32_t v = 0;
        for (int k = 0; k < 8; k++) v |= static_cast<uint32_t>((b >> (7 - k)) & 1) << (4 * k);
        for (int p = 0; p < plane_count; p++) spread[p][b] = v << p;
        for (int j = 0; j < 4; j++) {
            uint32_t left = (b >> (7 - 2 * j)) & 1 ? ~0u : 0,
                     right = (b >> (6 - 2 * j)) & 1 ? ~0u : 0;
            covers[b][j] = pixel_pair(left, right);
        }
    }
    tables_ready = 1;
}

static uint32_t index_word(const uint8_t (*page)[32000], int offset) {
    return spread[0][page[0][offset]] | spread[1][page[1][offset]] | spread[2][page[2][offset]] |
           spread[3][page[3][offset]];
}

static uint32_t rgb_of_levels(int r, int g, int b) {
    return 0xFF000000u | static_cast<uint32_t>(r * 0x11) << 16 |
           static_cast<uint32_t>(g * 0x11) << 8 | static_cast<uint32_t>(b * 0x11);
}

// The eight digital colours: bit 0 blue, bit 1 red, bit 2 green.
static uint32_t digital_color(int bits) {
    return rgb_of_levels((bits & 2) ? 15 : 0, (bits & 4) ? 15 : 0, (bits & 1) ? 15 : 0);
}

// The pixels of every pair of colour indices (the left dot's index in the low
// four bits) as the display shows them now.
static void make_color_pairs(uint64_t pairs[256]) {
    uint32_t colors[16];
    for (int i = 0; i < 16; i++) {
        if (!graphics_hw.display_on) {
            colors[i] = 0xFF000000u;
        } else if (graphics_hw.color_mode) {
            colors[i] = rgb_of_levels(graphics_hw.palette[i][0], graphics_hw.palette[i][1],
                                      graphics_hw.palette[i][2]);
        } else {
            colors[i] = digital_color(i & 7);
        }
    }
    for (int i = 0; i < 256; i++) pairs[i] = pixel_pair(colors[i & 15], colors[i >> 4]);
}

static uint32_t text_color(uint8_t attribute) {
    // Attribute bits 5, 6, 7: blue, red, green.
    return digital_color((attribute >> 5 & 1) | (attribute >> 6 & 1) << 1 |
                         (attribute >> 7 & 1) << 2);
}

// What a text cell puts over the graphics: one byte of glyph a line (every
// stride-th byte from glyph), inverted for reverse video, in one colour.
struct CellLook {
    const uint8_t* glyph;  // nullptr: the cell shows nothing
    int stride;
    uint8_t invert;
    uint64_t color_pair;
};

// The looks of one text row. Text memory is one run of cells: a two-byte
// character whose first byte takes the last column of a row shows its right
// half in the first column of the next; right_half carries it over.
static void text_row_looks(int row, CellLook looks[text_columns], const uint8_t** right_half) {
    const uint8_t* chars = &text_screen.chars[0][0];
    const int cells = text_columns * text_rows;
    for (int c = 0; c < text_columns; c++) {
        int cell = row * text_columns + c;
        uint8_t ch = chars[cell];
        uint8_t attribute = text_screen.attributes[row][c];
        const uint8_t* glyph = nullptr;
        int stride = 1;
        if (*right_half) {
            glyph = *right_half;
            stride = 2;
            *right_half = nullptr;
        } else if (sjis_lead_byte(ch) && cell + 1 < cells &&
                   (glyph = glyph_full(static_cast<uint16_t>(ch << 8 | chars[cell + 1])))) {
            stride = 2;
            *right_half = glyph + 1;
        } else if (ch != ' ' || (attribute & attribute_reverse)) {
            glyph = glyph_half(ch);
        }
        if (!(attribute & attribute_shown)) glyph = nullptr;  // secret: nothing shows
        uint32_t color = text_color(attribute);
        looks[c] = CellLook{glyph, stride,
                            static_cast<uint8_t>((attribute & attribute_reverse) ? 0xFF : 0),
                            pixel_pair(color, color)};
    }
}

// The display page through the palette with the text layer over it, in one
// pass: a text cell is eight dots wide, one byte of each plane.
static void compose_screen(uint32_t* rgba) {
    uint64_t pairs[256];
    make_color_pairs(pairs);
    const uint8_t(*page)[32000] = graphics_hw.planes[graphics_hw.display_page];
    const uint8_t* right_half = nullptr;
    CellLook looks[text_columns];
    for (int row = 0; row < text_rows; row++) {
        text_row_looks(row, looks, &right_half);
        for (int line = 0; line < cell_lines; line++) {
            int y = row * cell_lines + line;
            for (int c = 0; c < text_columns; c++) {
                int offset = y * plane_line_bytes + c;
                uint32_t word = index_word(page, offset);
                uint8_t* out = reinterpret_cast<uint8_t*>(rgba + offset * 8);
                const CellLook& look = looks[c];
                if (!look.glyph) {
                    for (int j = 0; j < 4; j++) {
                        memcpy(out + 8 * j, &pairs[(word >> (8 * j)) & 0xFF], 8);
                    }
                    continue;
                }
                const uint64_t* cover = covers[look.glyph[line * look.stride] ^ look.invert];
                for (int j = 0; j < 4; j++) {
                    uint64_t pair = pairs[(word >> (8 * j)) & 0xFF];
                    pair ^= (pair ^ look.color_pair) & cover[j];
                    memcpy(out + 8 * j, &pair, 8);
                }
            }
        }
    }
}

static void compose_cursor(uint32_t* rgba) {
    if (!text_cursor_lit()) return;
    // After a write into the last column the cursor waits there for the next.
    int column = text_screen.column < text_columns ? text_screen.column : text_columns - 1;
    int row = text_screen.row < text_rows ? text_screen.row : text_rows - 1;
    uint32_t* cell = rgba + (row * cell_lines) * screen_width + column * 8;
    for (int y = 13; y < cell_lines; y++) {
        for (int x = 0; x < 8; x++) cell[y * screen_width + x] = 0xFFFFFFFFu;
    }
}

// The driver's arrow, our own: "#" outline, "." white face, hot spot top left.
static const char* const arrow[] = {
    "#",        "##",       "#.#",       "#..#",       "#...#",       "#....#",
    "#.....#",  "#......#", "#.......#", "#........#", "#.....#####", "#..#..#",
    "#.# #..#", "##  #..#", "#    #..#", "     #..#",  "      ##",
};

static void compose_pointer(uint32_t* rgba) {
    if (!mouse_driver.installed || mouse_driver.show_count < 0) return;
    int rows = static_cast<int>(sizeof arrow / sizeof arrow[0]);
    for (int y = 0; y < rows; y++) {
        // The driver's range may reach beyond the screen; only what lies on
        // it is drawn.
        int sy = mouse_driver.y + y;
        if (sy < 0) continue;
        if (sy >= screen_height) break;
        for (int x = 0; arrow[y][x]; x++) {
            int sx = mouse_driver.x + x;
            if (sx < 0) continue;
            if (sx >= screen_width) break;
            char c = arrow[y][x];
            if (c == '#') rgba[sy * screen_width + sx] = 0xFF000000u;
            if (c == '.') rgba[sy * screen_width + sx] = 0xFFFFFFFFu;
        }
    }
}

void compose_frame(uint32_t* rgba, int with_pointer) {
    if (!tables_ready) make_tables();
    compose_screen(rgba);
    compose_cursor(rgba);
    if (with_pointer) compose_pointer(rgba);
}

int display_dot(int x, int y) {
    int offset = y * plane_line_bytes + x / 8;
    int mask = 0x80 >> (x % 8);
    int color = 0;
    for (int p = 0; p < plane_count; p++) {
        if (graphics_hw.planes[graphics_hw.display_page][p][offset] & mask) color |= 1 << p;
    }
    return color;
}

void display_indices(uint8_t* out) {
    if (!tables_ready) make_tables();
    const uint8_t(*page)[32000] = graphics_hw.planes[graphics_hw.display_page];
    for (int offset = 0; offset < plane_bytes; offset++) {
        uint32_t word = index_word(page, offset);
        for (int k = 0; k < 8; k++) {
            out[offset * 8 + k] = static_cast<uint8_t>(word >> (4 * k) & 15);
        }
    }
}
