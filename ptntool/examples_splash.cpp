// rokum.mag: the splash. The name built of little bevelled blocks in the
// seven block colours, over a night sky, with characters of the demo set
// standing on a floor of empty cells.
#include <cstdint>

#include "ptntool/demo_set.h"
#include "ptntool/examples.h"

namespace {

const int screen_w = 640, screen_h = 400;

const Ramp letter_ramps[5] = {
    {ink_pink, ink_red, ink_maroon, ink_indigo},
    {ink_yellow, ink_orange, ink_red, ink_maroon},
    {ink_white, ink_yellow, ink_orange, ink_maroon},
    {ink_yellow, ink_green, ink_forest, ink_indigo},
    {ink_aqua, ink_cyan, ink_blue, ink_indigo},
};

// A fixed scatter of stars: a small generator, so that the sky is the same
// on every run.
uint32_t next_random(uint32_t* state) {
    *state = *state * 1664525u + 1013904223u;
    return *state >> 8;
}

void sky(Canvas& c, int horizon) {
    uint32_t state = 0x5EED;
    for (int i = 0; i < 170; i++) {
        int x = int(next_random(&state) % screen_w);
        int y = int(next_random(&state) % uint32_t(horizon - 8));
        int kind = int(next_random(&state) % 10);
        int color = kind < 6 ? ink_indigo : kind < 9 ? ink_slate : ink_silver;
        c.put(x, y, color);
        if (kind == 9 && i % 3 == 0) {
            c.put(x - 1, y, ink_slate);
            c.put(x + 1, y, ink_slate);
            c.put(x, y - 1, ink_slate);
            c.put(x, y + 1, ink_slate);
            c.put(x, y, ink_white);
        }
    }
    // The air lightens towards the horizon in bands of dither.
    for (int y = horizon - 40; y < horizon; y++) {
        int depth = y - (horizon - 40);
        for (int x = 0; x < screen_w; x++) {
            int pattern = (x + 2 * y) % 4;
            if (depth > 26 || (depth > 13 && pattern < 2) || (pattern == 0 && depth > 4)) {
                c.put(x, y, depth > 33 ? ink_slate : ink_indigo);
            }
        }
    }
}

// The name in solid letters cut from the font at a large scale, each in a
// block colour: a dark rim, a bevel lit at the top and left and shaded at
// the bottom and right, a face that turns darker below its middle.
void title(Canvas& c, const char* text, int scale, int top) {
    int left = (screen_w - text_width(text, scale)) / 2;
    int height = 7 * scale;
    for (int i = 0; text[i]; i++) {
        const Ramp& r = letter_ramps[i % 5];
        char one[2] = {text[i], 0};
        Mask thin(screen_w, screen_h);
        text_mask(thin, left + 6 * scale * i, top, one, scale);
        // Bolder strokes, and a dark rim around them.
        Mask m = grown(thin, 3);
        Mask rim = grown(m, 1);
        outline_mask(c, rim, ink_night, true);
        fill_mask(c, rim, r.deep);
        for (int y = top - 3; y < top + height + 3; y++) {
            for (int x = 0; x < screen_w; x++) {
                if (!m.at(x, y)) continue;
                double t = double(y - top + 3) / (height + 6);
                int color = r.base;
                if (t > 0.62 || (t > 0.48 && (x + y) % 2 == 0)) color = r.shadow;
                bool lit = !m.at(x - 1, y) || !m.at(x, y - 1) || !m.at(x - 2, y) || !m.at(x, y - 2);
                bool dark =
                    !m.at(x + 1, y) || !m.at(x, y + 1) || !m.at(x + 2, y) || !m.at(x, y + 2);
                if (dark) color = r.deep == ink_maroon ? ink_maroon : r.shadow;
                if (lit) color = r.light;
                if (!m.at(x - 1, y - 1) && !m.at(x - 1, y) && !m.at(x, y - 1)) color = ink_white;
                c.put(x, y, color);
            }
        }
    }
}

void centred_text(Canvas& c, int y, const char* text, int color, int scale) {
    draw_text(c, (screen_w - text_width(text, scale)) / 2, y, text, color, scale);
}

}  // namespace

Canvas splash_picture() {
    Canvas c(screen_w, screen_h, ink_night);
    const int horizon = 300;
    sky(c, horizon);
    title(c, "ZireD", 13, 40);
    centred_text(c, 150, "CHARACTER EDITOR", ink_silver, 2);
    // The floor: a row of empty cells at twice their size.
    for (int x = 0; x < screen_w; x += 64) draw_demo_character(c, 0, x, horizon, 2);
    for (int x = 0; x < screen_w; x++) c.put(x, horizon, ink_slate);
    // The cast on it.
    const int cast[] = {1, 18, 15, 17, 24, 22, 5};
    const int step = 80;
    int left = (screen_w - (7 * 64 + 6 * (step - 64))) / 2;
    for (int i = 0; i < 7; i++) draw_demo_character(c, cast[i], left + i * step, horizon - 64, 2);
    centred_text(c, 372, "32 x 32 dots  -  16 colours  -  4096 shades", ink_slate, 1);
    return c;
}
