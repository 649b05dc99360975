// zired.mag: the editor draws its own screen into the machine's graphics
// page, frames, grid and tool icons included, and the picture is that page
// with a decoration in the places the editor leaves free. The editor shows
// it through the pattern file's palette, so it is drawn in the demo colours.
#include <cstring>

#include "dispatch/editor_screen.h"
#include "display/planar.h"
#include "editor/pattern_store.h"
#include "editor/regions.h"
#include "ptntool/demo_set.h"
#include "ptntool/examples.h"

namespace {

const int screen_w = 640, screen_h = 400;

// The seven block colours, as the demo blocks have them.
const Ramp gem_ramps[7] = {
    {ink_pink, ink_red, ink_maroon, ink_indigo},
    {ink_yellow, ink_orange, ink_red, ink_maroon},
    {ink_white, ink_yellow, ink_orange, ink_maroon},
    {ink_yellow, ink_green, ink_forest, ink_indigo},
    {ink_aqua, ink_cyan, ink_blue, ink_indigo},
    {ink_cyan, ink_blue, ink_indigo, ink_night},
    {ink_pink, ink_purple, ink_maroon, ink_indigo},
};

// The editor's screen on a plain page, from an empty pattern store: the
// parts that the editor paints over with -e (canvas dots, thumbnails,
// colour boxes, swatches, level bars) come out in the colours they have
// before anything is loaded.
Canvas editor_page() {
    PatternSet saved = pattern_set;
    int16_t saved_char = current_char, saved_draw = draw_color, saved_second = second_color;
    for (CharImage& image : pattern_set.char_images) memset(image.dots, 0, char_bytes);
    current_char = 0;
    draw_color = 7;
    second_color = 0;
    draw_editor_screen(0, 0, 0);
    Canvas page(screen_w, screen_h);
    for (int y = 0; y < screen_h; y++) {
        for (int x = 0; x < screen_w; x++) page.put(x, y, get_dot(x, y));
    }
    pattern_set = saved;
    current_char = saved_char;
    draw_color = saved_draw;
    second_color = saved_second;
    return page;
}

// A small cut gem of the ramp, a diamond 7 dots across centred at (x, y).
void gem(Canvas& c, int x, int y, const Ramp& r) {
    for (int dy = -3; dy <= 3; dy++) {
        int w = 3 - (dy < 0 ? -dy : dy);
        for (int dx = -w; dx <= w; dx++) {
            int color = r.base;
            if (dx + dy < -1) color = r.light;
            if (dx + dy > 1) color = r.shadow;
            c.put(x + dx, y + dy, color);
        }
        c.put(x - w - 1, y + dy, r.deep);
        c.put(x + w + 1, y + dy, r.deep);
    }
    c.put(x, y - 4, r.deep);
    c.put(x, y + 4, r.deep);
    c.put(x - 1, y - 1, ink_white);
}

// A slim pillar down a margin: a dithered shaft with a lit left edge, and
// the seven gems set into it.
void pillar(Canvas& c, int x1, int x2, int y1, int y2, int gem_top, int gem_step) {
    for (int y = y1; y <= y2; y++) {
        for (int x = x1; x <= x2; x++) {
            int color = (x + y) % 2 ? ink_indigo : ink_night;
            if (x == x1) color = ink_slate;
            if (x == x2) color = ink_indigo;
            c.put(x, y, color);
        }
    }
    int middle_x = (x1 + x2) / 2;
    for (int i = 0; i < 7; i++) {
        int y = gem_top + i * gem_step;
        c.fill(middle_x - 5, y - 5, middle_x + 5, y + 5, ink_night);
        gem(c, middle_x, y, gem_ramps[i]);
    }
}

// A label in the pixel font, in slate; a capital at its start is lit.
void label(Canvas& c, int x, int y, const char* text) {
    draw_text(c, x, y, text, ink_slate);
    char first[2] = {text[0], 0};
    if (text[0] >= 'A' && text[0] <= 'Z') draw_text(c, x, y, first, ink_silver);
}

// The name of the program, raised in gold over a soft shadow.
void logotype(Canvas& c, int x, int y) {
    const char* name = "ZireD";
    const int scale = 2;
    Mask shadow(screen_w, screen_h);
    text_mask(shadow, x + 2, y + 2, name, scale);
    fill_mask(c, shadow, ink_maroon);
    Mask letters(screen_w, screen_h);
    text_mask(letters, x, y, name, scale);
    outline_mask(c, letters, ink_night);
    emboss(c, letters, ink_yellow, ink_white, ink_orange);
}

// The floor along the bottom edge: the weave of the empty cell, under a
// line of slate.
void floor_band(Canvas& c, int y1) {
    for (int y = y1; y < screen_h; y++) {
        for (int x = 0; x < screen_w; x++) {
            int u = x % 16, v = (y - y1) % 16;
            int color = ink_night;
            if ((u == 0 && v % 4 == 2) || (v == 6 && u % 4 == 0)) color = ink_indigo;
            c.put(x, y, color);
        }
    }
    for (int x = 0; x < screen_w; x++) c.put(x, y1, x % 2 ? ink_indigo : ink_slate);
}

}  // namespace

Canvas editor_background() {
    Canvas c = editor_page();
    // The margins: a pillar left of the canvas, another right of the
    // character selector.
    pillar(c, 8, 22, 20, 340, 60, 40);
    pillar(c, 612, 626, 19, 153, 30, 17);
    // The name above the canvas, and labels over the panels.
    logotype(c, canvas_outline.x1, 3);
    label(c, 96, 8, "character editor");
    label(c, selector_outline.x1, 8, "CHARACTERS");
    label(c, tool_left, 158, "TOOLS");
    label(c, color_outline.x1, 235, "COLOURS");
    label(c, draw_swatch_outline.x1, 235, "L");
    label(c, second_swatch_outline.x1, 235, "R");
    // In the corner right of the level bars, the Pelo sits on a block.
    draw_demo_character(c, 3, 580, 318, 1);
    draw_demo_character(c, 15, 580, 287, 1);
    floor_band(c, 386);
    return c;
}
