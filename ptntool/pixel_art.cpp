// The drawing kit of the example set.
#include "ptntool/pixel_art.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

// Both corners belong to the box, and put clips it to the canvas. With x2 below x1 or y2 below y1
// nothing is drawn.
void Canvas::fill(int x1, int y1, int x2, int y2, int color) {
    for (int y = y1; y <= y2; y++) {
        for (int x = x1; x <= x2; x++) put(x, y, color);
    }
}

// The corners are inclusive, as in fill. Each corner dot is put twice in the same colour, which
// does no harm.
void Canvas::frame(int x1, int y1, int x2, int y2, int color) {
    for (int x = x1; x <= x2; x++) put(x, y1, color), put(x, y2, color);
    for (int y = y1; y <= y2; y++) put(x1, y, color), put(x2, y, color);
}

// Bresenham's line in whole numbers, for every direction, with both end dots drawn. dy is kept
// negative so that one error term serves both axes. From (0,0) to (3,1) the error starts at 3 - 1
// = 2 and the dots are (0,0), (1,0), (2,1) and (3,1).
void Canvas::line(int x1, int y1, int x2, int y2, int color) {
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        put(x1, y1, color);
        // Tested after the dot is put, so a line whose ends are equal still draws its one dot.
        if (x1 == x2 && y1 == y2) break;
        // Taken once before either step: both tests must see the same error, and when both hold
        // the line moves diagonally.
        int e2 = 2 * error;
        if (e2 >= dy) error += dy, x1 += sx;
        if (e2 <= dx) error += dx, y1 += sy;
    }
}

// The centre and radii are measured from dot edges, hence the 0.5. In a 4 x 4 mask with centre 2,
// 2 and radii 2, dot (0,0) gives 0.5625 + 0.5625 = 1.125 and stays out, while (1,0) gives 0.0625 +
// 0.5625 = 0.625 and is in.
Mask disc_mask(int w, int h, double cx, double cy, double rx, double ry) {
    Mask mask(w, h);
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            mask.set(x, y, u * u + v * v <= 1.0);
        }
    }
    return mask;
}

// Even-odd rule: a dot is in when a ray from its centre to the right crosses an odd number of
// edges. The corners may run either way round, and where the outline overlaps itself twice a hole
// appears.
Mask polygon_mask(int w, int h, const std::vector<std::pair<double, double>>& corners) {
    Mask mask(w, h);
    size_t n = corners.size();
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            double px = x + 0.5, py = y + 0.5;
            bool in = false;
            // j trails i by one and starts at the last corner, which closes the polygon without
            // repeating the first one. With no corners the loop does not run and the mask stays
            // empty.
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                double xi = corners[i].first, yi = corners[i].second;
                double xj = corners[j].first, yj = corners[j].second;
                // An edge counts when exactly one of its ends lies below the centre, so a corner
                // shared by two edges is not counted twice. The same test passes over level edges,
                // and the division by yj - yi is therefore never by zero.
                if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
            }
            mask.set(x, y, in);
        }
    }
    return mask;
}

// Writes into a second mask, because growing in place would let freshly set dots grow again as the
// scan reaches them. With by = 1 a lone dot becomes 3 x 3; what would fall outside the mask is cut
// off.
Mask grown(const Mask& mask, int by) {
    Mask out(mask.width, mask.height);
    for (int y = 0; y < mask.height; y++) {
        for (int x = 0; x < mask.width; x++) {
            if (!mask.at(x, y)) continue;
            for (int v = -by; v <= by; v++) {
                for (int u = -by; u <= by; u++) out.set(x + u, y + v);
            }
        }
    }
    return out;
}

// Mask and canvas share the same origin. The outline lies wholly outside the shape, so the shape
// keeps its size, but where it touches the edge of the mask there is no room and no outline. With
// diagonal the outline also closes around corners.
void outline_mask(Canvas& canvas, const Mask& mask, int color, bool diagonal) {
    for (int y = 0; y < mask.height; y++) {
        for (int x = 0; x < mask.width; x++) {
            if (mask.at(x, y)) continue;
            bool touch =
                mask.at(x - 1, y) || mask.at(x + 1, y) || mask.at(x, y - 1) || mask.at(x, y + 1);
            if (diagonal) {
                touch = touch || mask.at(x - 1, y - 1) || mask.at(x + 1, y - 1) ||
                        mask.at(x - 1, y + 1) || mask.at(x + 1, y + 1);
            }
            if (touch) canvas.put(x, y, color);
        }
    }
}

// Dots outside the mask keep what the canvas had, so shapes can be laid over each other in order.
void fill_mask(Canvas& canvas, const Mask& mask, int color) {
    for (int y = 0; y < mask.height; y++) {
        for (int x = 0; x < mask.width; x++) {
            if (mask.at(x, y)) canvas.put(x, y, color);
        }
    }
}

// A lone dot at (5,5) becomes dark and lights (6,5) and (5,6). The lit rim needs a free dot to the
// right and below, so it changes canvas dots that are not in the mask.
void engrave(Canvas& canvas, const Mask& mask, int floor, int dark, int lit) {
    for (int y = 0; y < mask.height; y++) {
        for (int x = 0; x < mask.width; x++) {
            if (mask.at(x, y)) {
                // Outside the mask counts as not in the shape, so a shape at the left or top
                // border still gets its dark edge. A stroke one dot wide is all dark; in a 2 x 2
                // square only the bottom right dot shows the floor.
                bool edge = !mask.at(x - 1, y) || !mask.at(x, y - 1);
                canvas.put(x, y, edge ? dark : floor);
            } else if (mask.at(x - 1, y) || mask.at(x, y - 1)) {
                canvas.put(x, y, lit);
            }
        }
    }
}

// Unlike engrave this touches only dots of the mask.
void emboss(Canvas& canvas, const Mask& mask, int face, int lit, int dark) {
    for (int y = 0; y < mask.height; y++) {
        for (int x = 0; x < mask.width; x++) {
            if (!mask.at(x, y)) continue;
            int c = face;
            if (!mask.at(x + 1, y) || !mask.at(x, y + 1)) c = dark;
            // Tested last so that lit wins where both edges meet: the top right and bottom left
            // corners, and the whole of a stroke one dot wide, come out lit.
            if (!mask.at(x - 1, y) || !mask.at(x, y - 1)) c = lit;
            canvas.put(x, y, c);
        }
    }
}

// Treats each dot as a point on a unit sphere, takes the surface normal there and multiplies it
// with the direction of the light. The result, roughly -1 to 1, picks one of the ramp's colours.
// The mask decides which dots are drawn; cx, cy and r only shape the light.
void shade_ball(Canvas& canvas, const Mask& mask, double cx, double cy, double r, const Ramp& ramp,
                int glint) {
    // The light falls from the top left and a little from the front.
    const double lx = -0.55, ly = -0.65, lz = 0.52;
    for (int y = 0; y < mask.height; y++) {
        for (int x = 0; x < mask.width; x++) {
            if (!mask.at(x, y)) continue;
            double nx = (x + 0.5 - cx) / r, ny = (y + 0.5 - cy) / r;
            double nz2 = 1.0 - nx * nx - ny * ny;
            // A mask may reach a little beyond r. Such dots count as lying on the rim, which keeps
            // the root from a negative number.
            double nz = nz2 > 0 ? std::sqrt(nz2) : 0.0;
            double light = nx * lx + ny * ly + nz * lz;
            // The thresholds rise, so the last one passed decides. The middle of the ball has the
            // normal (0, 0, 1) and light 0.52, which gives base; at 0.7, 0.7 towards the bottom
            // right the light is about -0.77 and the dot stays deep. A negative glint leaves the
            // highlight out.
            int c = ramp.deep;
            if (light > -0.42) c = ramp.shadow;
            if (light > 0.12) c = ramp.base;
            if (light > 0.8) c = ramp.light;
            if (light > 0.965 && glint >= 0) c = glint;
            canvas.put(x, y, c);
        }
    }
}

// Painted from the outside in, each step over the last: the deep square, the base inside its rim,
// then the bevel rings.
void bevel_box(Canvas& canvas, int x, int y, int size, const Ramp& ramp, int bevel) {
    int last = size - 1;
    canvas.fill(x, y, x + last, y + last, ramp.deep);
    canvas.fill(x + 1, y + 1, x + last - 1, y + last - 1, ramp.base);
    // Ring i runs from i to last - i. A box of 16 with bevel 2 has rings at 1 to 14 and 2 to 13,
    // which leaves 10 x 10 dots of base.
    for (int i = 1; i <= bevel; i++) {
        int j = last - i;
        for (int k = i; k <= j; k++) {
            canvas.put(x + k, y + i, ramp.light);
            canvas.put(x + i, y + k, ramp.light);
        }
        // Drawn after the light, so the bottom left corner of a ring ends in shadow. The right
        // column starts one dot lower, at i + 1, and leaves the top right corner light.
        for (int k = i; k <= j; k++) canvas.put(x + k, y + j, ramp.shadow);
        for (int k = i + 1; k <= j; k++) canvas.put(x + j, y + k, ramp.shadow);
    }
}

// 5 x 7 letters, one string a row, "#" a dot.
struct Glyph {
    // text_mask reads seven rows of five characters without looking for the end of a string, so a
    // new letter must fill them all.
    char c;
    const char* rows[7];
};

// Letters such as g, p and y have no room below the line; their tails stay inside the seven rows.
// The order of the entries does not matter, since glyph_of searches them one by one.
static const Glyph glyphs[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'a', {".....", ".....", ".###.", "....#", ".####", "#...#", ".####"}},
    {'b', {"#....", "#....", "####.", "#...#", "#...#", "#...#", "####."}},
    {'c', {".....", ".....", ".###.", "#....", "#....", "#...#", ".###."}},
    {'d', {"....#", "....#", ".####", "#...#", "#...#", "#...#", ".####"}},
    {'e', {".....", ".....", ".###.", "#...#", "#####", "#....", ".###."}},
    {'f', {"..##.", ".#..#", ".#...", "###..", ".#...", ".#...", ".#..."}},
    {'g', {".....", ".####", "#...#", "#...#", ".####", "....#", ".###."}},
    {'h', {"#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#"}},
    {'i', {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."}},
    {'j', {"...#.", ".....", "..##.", "...#.", "...#.", "#..#.", ".##.."}},
    {'k', {"#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#."}},
    {'l', {".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'m', {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#...#"}},
    {'n', {".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"}},
    {'o', {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."}},
    {'p', {".....", ".....", "####.", "#...#", "####.", "#....", "#...."}},
    {'q', {".....", ".....", ".####", "#...#", ".####", "....#", "....#"}},
    {'r', {".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."}},
    {'s', {".....", ".....", ".####", "#....", ".###.", "....#", "####."}},
    {'t', {".#...", ".#...", "###..", ".#...", ".#...", ".#..#", "..##."}},
    {'u', {".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"}},
    {'v', {".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'w', {".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#."}},
    {'x', {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
    {'y', {".....", ".....", "#...#", "#...#", ".####", "....#", ".###."}},
    {'z', {".....", ".....", "#####", "...#.", "..#..", ".#...", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {',', {".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."}},
    {'-', {".....", ".....", ".....", ".###.", ".....", ".....", "....."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {':', {".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."}},
    {'/', {".....", "....#", "...#.", "..#..", ".#...", "#....", "....."}},
    {'\'', {"..#..", "..#..", ".#...", ".....", ".....", ".....", "....."}},
};

static const Glyph* glyph_of(char c) {
    for (const Glyph& g : glyphs) {
        if (g.c == c) return &g;
    }
    return nullptr;  // a blank
}

// Each letter takes five dots and a gap of one, and the gap after the last is dropped: two letters
// at scale 2 are (12 - 1) * 2 = 22 wide. Empty text is handled apart, as the formula would give a
// negative width.
int text_width(const char* text, int scale) {
    int n = int(strlen(text));
    return n == 0 ? 0 : (6 * n - 1) * scale;
}

// Only sets dots and never clears any, so several texts can be gathered in one mask before it is
// drawn.
void text_mask(Mask& mask, int x, int y, const char* text, int scale) {
    for (int i = 0; text[i]; i++) {
        const Glyph* g = glyph_of(text[i]);
        // A character without a glyph draws nothing, but i still counts it, so a space moves the
        // next letter on by six font dots.
        if (!g) continue;
        for (int row = 0; row < 7; row++) {
            for (int col = 0; col < 5; col++) {
                if (g->rows[row][col] != '#') continue;
                for (int v = 0; v < scale; v++) {
                    for (int u = 0; u < scale; u++) {
                        mask.set(x + (6 * i + col) * scale + u, y + row * scale + v);
                    }
                }
            }
        }
    }
}

// The mask is as large as the canvas, so both use the same coordinates and text running over the
// edge is cut off.
void draw_text(Canvas& canvas, int x, int y, const char* text, int color, int scale) {
    Mask mask(canvas.width, canvas.height);
    text_mask(mask, x, y, text, scale);
    fill_mask(canvas, mask, color);
}

Picture to_picture(const Canvas& canvas, const uint8_t levels[palette_size][3]) {
    Picture picture;
    picture.width = canvas.width;
    picture.height = canvas.height;
    picture.dots = canvas.dots;
    // The size is taken from the picture's member because levels, as a parameter, is only a
    // pointer to rows. The caller must supply all palette_size entries.
    memcpy(picture.levels, levels, sizeof picture.levels);
    return picture;
}
