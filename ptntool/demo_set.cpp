// The demo character set. Every character is drawn by code from a few
// shapes, lit from the top left: bevelled blocks with engraved signs, a stone
// block that cracks in seven steps, the Pelo, and the blocks, balls and
// targets of the "flow" and "cross" modes.
#include "ptntool/demo_set.h"

#include <cmath>
#include <utility>
#include <vector>

#include "editor/pattern_store.h"

const uint8_t demo_levels[palette_size][3] = {
    {1, 1, 3},     // night: the ground
    {3, 6, 14},    // blue
    {14, 3, 3},    // red
    {10, 3, 13},   // purple
    {6, 13, 2},    // green
    {2, 11, 15},   // cyan
    {15, 14, 4},   // yellow
    {15, 15, 15},  // white: outlines and glints
    {6, 6, 9},     // slate
    {3, 2, 6},     // indigo: the characters' own outlines
    {8, 1, 4},     // maroon
    {15, 9, 1},    // orange
    {1, 7, 4},     // forest
    {10, 15, 14},  // aqua
    {15, 9, 12},   // pink
    {11, 11, 14},  // silver
};

namespace {

using Corners = std::vector<std::pair<double, double>>;

const int side = char_side;
const int last = side - 1;
const double middle = side / 2.0;

const Ramp red_ramp = {ink_pink, ink_red, ink_maroon, ink_indigo};
const Ramp orange_ramp = {ink_yellow, ink_orange, ink_red, ink_maroon};
const Ramp yellow_ramp = {ink_white, ink_yellow, ink_orange, ink_maroon};
const Ramp green_ramp = {ink_yellow, ink_green, ink_forest, ink_indigo};
const Ramp cyan_ramp = {ink_aqua, ink_cyan, ink_blue, ink_indigo};
const Ramp blue_ramp = {ink_cyan, ink_blue, ink_indigo, ink_night};
const Ramp purple_ramp = {ink_pink, ink_purple, ink_maroon, ink_indigo};
const Ramp stone_ramp = {ink_silver, ink_slate, ink_indigo, ink_night};

// A bevelled block filling the cell: a dark rim with rounded corners, three
// dots of lit bevel at the top and left, three of shadow at the bottom and
// right, and a face that darkens towards the bottom right in a dither.
Canvas block(const Ramp& r) {
    Canvas c(side, side, r.deep);
    c.fill(1, 1, last - 1, last - 1, r.base);
    for (int i = 1; i <= 3; i++) {
        int j = last - i;
        for (int x = i; x <= j; x++) c.put(x, i, r.light);
        for (int y = i; y <= j; y++) c.put(i, y, r.light);
        for (int x = i; x <= j; x++) c.put(x, j, r.shadow);
        for (int y = i + 1; y <= j; y++) c.put(j, y, r.shadow);
    }
    for (int y = 4; y <= 27; y++) {
        for (int x = 4; x <= 27; x++) {
            if (x + y >= 50 || (x + y >= 44 && (x + y) % 2 == 0)) c.put(x, y, r.shadow);
        }
    }
    // A glint where the light meets the top left corner.
    c.put(1, 1, ink_white);
    c.put(2, 1, ink_white);
    c.put(1, 2, ink_white);
    c.put(5, 5, ink_white);
    c.put(6, 5, r.light);
    c.put(5, 6, r.light);
    c.put(0, 0, ink_night);
    c.put(last, 0, ink_night);
    c.put(0, last, ink_night);
    c.put(last, last, ink_night);
    return c;
}

Mask union_of(const Mask& a, const Mask& b) {
    Mask m = a;
    for (size_t i = 0; i < m.in.size(); i++) m.in[i] = a.in[i] || b.in[i];
    return m;
}

Mask minus(const Mask& a, const Mask& b) {
    Mask m = a;
    for (size_t i = 0; i < m.in.size(); i++) m.in[i] = a.in[i] && !b.in[i];
    return m;
}

Mask disc(double cx, double cy, double r) {
    return disc_mask(side, side, cx, cy, r, r);
}
Mask polygon(const Corners& corners) {
    return polygon_mask(side, side, corners);
}

Corners star_corners(double cx, double cy, double outer, double inner, int points) {
    Corners c;
    for (int i = 0; i < 2 * points; i++) {
        double a = M_PI * i / points - M_PI / 2;
        double r = i % 2 ? inner : outer;
        c.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return c;
}

// The signs engraved into the seven blocks, each about 13 dots across.
Mask block_sign(int block) {
    const double c = 16;
    switch (block) {
        case 1: {  // a heart
            Mask lobes = union_of(disc(12.5, 13.5, 3.6), disc(19.5, 13.5, 3.6));
            return union_of(lobes, polygon({{8.9, 14.6}, {23.1, 14.6}, {16, 22.5}}));
        }
        case 2:  // a ring
            return minus(disc(c, c, 7), disc(c, c, 3.2));
        case 3:  // a star
            return polygon(star_corners(c, c + 0.8, 8.5, 3.6, 5));
        case 4:  // a leaf
            return polygon({{9, 23}, {10, 15}, {14, 10}, {23, 9}, {22, 17}, {17, 22}});
        case 5:  // a drop of water
            return union_of(disc(c, 18.5, 5), polygon({{11.4, 17}, {16, 8}, {20.6, 17}}));
        case 6: {  // a frame of four bars
            Mask m(side, side);
            for (int y = 10; y <= 21; y++) {
                for (int x = 10; x <= 21; x++) {
                    m.set(x, y, x <= 12 || x >= 19 || y <= 12 || y >= 19);
                }
            }
            return m;
        }
        default:  // a crescent moon
            return minus(disc(c, c, 7.5), disc(19.5, 13, 6.2));
    }
}

Canvas colored_block(int n) {
    static const Ramp* const ramps[7] = {&red_ramp,  &orange_ramp, &yellow_ramp, &green_ramp,
                                         &cyan_ramp, &blue_ramp,   &purple_ramp};
    const Ramp& r = *ramps[n - 1];
    Canvas c = block(r);
    engrave(c, block_sign(n), r.shadow, r.deep, r.light);
    return c;
}

// The crack of the stone block grows from the point of the blow: each stage
// adds its segments to those of the stages before.
struct CrackSegment {
    int stage;
    int x1, y1, x2, y2;
};

const CrackSegment crack_segments[] = {
    {1, 17, 12, 15, 15}, {1, 15, 15, 16, 18}, {2, 17, 12, 19, 8},  {2, 16, 18, 13, 21},
    {3, 19, 8, 18, 5},   {3, 13, 21, 14, 25}, {3, 15, 15, 11, 14}, {4, 16, 18, 21, 20},
    {4, 11, 14, 8, 11},  {4, 19, 8, 23, 7},   {5, 21, 20, 24, 24}, {5, 14, 25, 12, 28},
    {5, 8, 11, 5, 10},   {5, 23, 7, 25, 5},   {6, 24, 24, 27, 25}, {6, 18, 5, 19, 2},
    {6, 11, 14, 6, 17},  {6, 21, 20, 26, 15}, {7, 12, 28, 11, 30}, {7, 6, 17, 2, 18},
    {7, 26, 15, 30, 14}, {7, 5, 10, 2, 7},    {7, 27, 25, 29, 29}, {7, 25, 5, 28, 2},
};

Canvas cracked_block(int stage) {
    Canvas c = block(stone_ramp);
    // The grain of the stone.
    const int grain[][2] = {{9, 8}, {22, 11}, {12, 19}, {24, 22}, {7, 24}, {19, 26}, {26, 7}};
    for (auto& g : grain) {
        c.put(g[0], g[1], ink_silver);
        c.put(g[0] + 1, g[1] + 1, ink_indigo);
    }
    Mask crack(side, side);
    for (const CrackSegment& s : crack_segments) {
        if (s.stage > stage) continue;
        Canvas path(side, side, 0);
        path.line(s.x1, s.y1, s.x2, s.y2, 1);
        for (size_t i = 0; i < path.dots.size(); i++) {
            if (path.dots[i]) crack.in[i] = 1;
        }
    }
    // A deep crack opens wider at the point of the blow.
    if (stage >= 3) {
        crack.set(16, 15);
        crack.set(16, 14);
        crack.set(16, 16);
        crack.set(15, 16);
    }
    for (int y = 1; y < last; y++) {
        for (int x = 1; x < last; x++) {
            if (crack.at(x, y)) {
                c.put(x, y, ink_night);
            } else if (crack.at(x - 1, y - 1) || crack.at(x - 1, y)) {
                c.put(x, y, ink_silver);
            }
        }
    }
    // The last stage loses a chip at its top right corner.
    if (stage == 7) {
        for (int y = 0; y <= 4; y++) {
            for (int x = 27 + y; x <= last; x++) c.put(x, y, ink_night);
        }
        for (int y = 1; y <= 4; y++) c.put(26 + y, y, ink_indigo);
    }
    return c;
}

// A pair of eyes looking the way dx points (-1, 0, 1) with their pupils.
void eyes(Canvas& c, double x1, double x2, double y, double rx, double ry, int dx, int dy) {
    for (double x : {x1, x2}) {
        Mask white = disc_mask(side, side, x, y, rx, ry);
        outline_mask(c, white, ink_indigo);
        fill_mask(c, white, ink_white);
        Mask pupil =
            disc_mask(side, side, x + dx * rx * 0.42, y + dy * ry * 0.3, rx * 0.55, ry * 0.62);
        fill_mask(c, pupil, ink_night);
        c.put(int(x + dx * rx * 0.42 - rx * 0.2), int(y + dy * ry * 0.3 - ry * 0.35), ink_white);
    }
}

// Shading by offsets of the shape itself: a crescent of shadow where the
// shape ends towards the bottom right, one of light towards the top left.
void cel_shade(Canvas& c, const Mask& m, const Ramp& r, int lit, int dark) {
    for (int y = 0; y < side; y++) {
        for (int x = 0; x < side; x++) {
            if (!m.at(x, y)) continue;
            int color = r.base;
            if (!m.at(x + dark, y + dark)) color = r.shadow;
            if (!m.at(x + dark + 1, y + dark + 1) && (x + y) % 2 == 0 && color == r.base) {
                color = r.shadow;
            }
            if (!m.at(x - lit, y - lit)) color = r.light;
            c.put(x, y, color);
        }
    }
}

Canvas pelo() {
    Canvas c(side, side, ink_night);
    // Feet first, so that the body overlaps them.
    for (double fx : {9.5, 22.5}) {
        Mask foot = disc_mask(side, side, fx, 29.2, 4, 2.3);
        outline_mask(c, foot, ink_indigo);
        fill_mask(c, foot, ink_maroon);
        c.put(int(fx) - 2, 28, ink_purple);
        c.put(int(fx) - 1, 28, ink_purple);
    }
    Mask body = disc_mask(side, side, middle, 16.5, 14, 12);
    outline_mask(c, body, ink_indigo);
    cel_shade(c, body, purple_ramp, 2, 3);
    fill_mask(c, disc_mask(side, side, 7.5, 9.5, 1.6, 1.2), ink_white);
    // The sprout on its head.
    c.line(16, 4, 17, 1, ink_forest);
    Mask leaf = polygon({{17, 2.5}, {20, 0}, {25.5, 0}, {22.5, 3.5}, {19, 4}});
    outline_mask(c, leaf, ink_indigo);
    fill_mask(c, leaf, ink_green);
    c.put(21, 1, ink_yellow);
    // Cheeky eyes under a frown, and a grin with its tongue out.
    eyes(c, 11.5, 20.5, 13.5, 3.4, 4.2, 1, 0);
    c.line(8, 7, 12, 8, ink_indigo);
    c.line(24, 7, 20, 8, ink_indigo);
    Mask mouth = disc_mask(side, side, 16, 19.5, 5, 4.5);
    for (int y = 0; y < 20; y++) {
        for (int x = 0; x < side; x++) mouth.set(x, y, false);
    }
    fill_mask(c, mouth, ink_indigo);
    Mask tongue = disc_mask(side, side, 17.5, 23.8, 2.8, 2);
    for (size_t i = 0; i < tongue.in.size(); i++) tongue.in[i] = tongue.in[i] && mouth.in[i];
    fill_mask(c, tongue, ink_red);
    c.put(16, 22, ink_pink);
    c.put(7, 19, ink_pink);
    c.put(8, 19, ink_pink);
    c.put(24, 19, ink_pink);
    c.put(25, 19, ink_pink);
    return c;
}

// A ball of the ramp with an outline, lit from the top left.
Canvas ball(const Ramp& r, double cx = middle, double cy = middle, double radius = 14) {
    Canvas c(side, side, ink_night);
    Mask m = disc_mask(side, side, cx, cy, radius, radius);
    outline_mask(c, m, ink_indigo);
    shade_ball(c, m, cx, cy, radius, r, ink_white);
    return c;
}

// A ball with eyes that faces right (1) or left (-1); the light stays at the
// top left whichever way it looks.
Canvas ball_facing(int way) {
    Canvas c = ball(orange_ramp, 16, 16.5, 13.5);
    double x = 16 + 5.5 * way;
    eyes(c, x - 3.3, x + 3.3, 13, 2.7, 4.2, way, 0);
    int mx = int(x) + (way < 0);
    c.line(mx - 2, 21, mx - 1, 22, ink_indigo);
    c.line(mx, 22, mx + 1, 22, ink_indigo);
    c.line(mx + 2, 21, mx + 2, 21, ink_indigo);
    return c;
}

// Rolling: the eyes have turned away with the ball and closed in joy, and
// the air streams behind it.
Canvas rolling_ball() {
    Canvas c = ball(orange_ramp, 18, 16.5, 13);
    const int streaks[][3] = {{9, 0, 3}, {14, 0, 2}, {19, 1, 3}, {24, 2, 4}};
    for (auto& s : streaks)
        c.line(s[1], s[0], s[1] + s[2], s[0], s[0] == 14 ? ink_white : ink_aqua);
    // The face has turned over with the roll: eyes screwed shut, "> <".
    const int marks[][4] = {{20, 8, 23, 10}, {20, 12, 23, 10}, {29, 12, 26, 13}, {29, 16, 26, 14}};
    for (auto& m : marks) c.line(m[0], m[1], m[2], m[3], ink_indigo);
    c.line(23, 19, 24, 20, ink_indigo);
    c.line(25, 20, 26, 19, ink_indigo);
    return c;
}

// A round target: rings from the rim in, raised as a shallow dish.
Canvas round_target(const int* rings, int count, int rim_light, int rim_dark) {
    Canvas c(side, side, ink_night);
    Mask outer = disc(middle, middle, 15);
    outline_mask(c, outer, ink_indigo);
    for (int y = 0; y < side; y++) {
        for (int x = 0; x < side; x++) {
            if (!outer.at(x, y)) continue;
            double dx = x + 0.5 - middle, dy = y + 0.5 - middle;
            double r = std::sqrt(dx * dx + dy * dy);
            int ring = int((15 - r) / 15 * count * 1.02);
            if (ring >= count) ring = count - 1;
            int color = rings[ring];
            // The rim: lit above the left, dark below the right.
            if (r > 13) color = dx + dy < 0 ? rim_light : rim_dark;
            c.put(x, y, color);
        }
    }
    return c;
}

Canvas flow_target() {
    static const int rings[] = {ink_red, ink_white, ink_red, ink_white, ink_yellow};
    Canvas c = round_target(rings, 5, ink_silver, ink_slate);
    c.put(14, 14, ink_white);
    c.put(15, 14, ink_white);
    c.put(14, 15, ink_white);
    return c;
}

// A bold cross over a target, dark with a lit edge.
void bar_cross(Canvas& c, int color, int edge) {
    Mask a = polygon({{6, 8.5}, {8.5, 6}, {26, 23.5}, {23.5, 26}});
    Mask b = polygon({{23.5, 6}, {26, 8.5}, {8.5, 26}, {6, 23.5}});
    Mask x = union_of(a, b);
    outline_mask(c, x, ink_night, true);
    emboss(c, x, color, edge, ink_maroon);
}

Canvas flow_obstacle_target() {
    static const int rings[] = {ink_purple, ink_slate, ink_purple, ink_slate, ink_night};
    Canvas c = round_target(rings, 5, ink_pink, ink_maroon);
    bar_cross(c, ink_red, ink_pink);
    return c;
}

// The flow mode's block: a water channel in a frame of steel.
Canvas flow_block() {
    Canvas c = block(stone_ramp);
    c.fill(5, 5, 26, 26, ink_blue);
    c.frame(4, 4, 27, 27, ink_indigo);
    for (int x = 5; x <= 26; x++) c.put(x, 5, ink_indigo);
    for (int row = 0; row < 3; row++) {
        int y0 = 9 + row * 7;
        for (int x = 5; x <= 26; x++) {
            int y = y0 + int(std::lround(1.6 * std::sin((x + row * 3) * M_PI / 5.5)));
            c.put(x, y, ink_cyan);
            c.put(x, y + 1, ink_aqua);
            if ((x + row) % 6 == 0) c.put(x, y, ink_white);
        }
    }
    // The rivets of the frame.
    for (int x : {3, 28}) {
        for (int y : {3, 28}) {
            c.put(x, y, ink_white);
            c.put(x + 1, y + 1, ink_indigo);
        }
    }
    return c;
}

// The cross mode's block: a stud of gold whose four faces meet in a cross.
Canvas cross_block() {
    Canvas c(side, side, ink_maroon);
    for (int y = 1; y < last; y++) {
        for (int x = 1; x < last; x++) {
            int dx = x - 15, dy = y - 15;
            bool upper_left = dx + dy <= 0;
            bool upper_right = dx - dy >= 0;
            // Top, left, right and bottom faces, from the most light to the least.
            int color = upper_left
                            ? (upper_right ? ink_yellow : ((x + y) % 2 ? ink_yellow : ink_orange))
                            : (upper_right ? ink_orange : ink_red);
            // The flat top of the stud.
            if (std::abs(dx) <= 3 && std::abs(dy) <= 3) color = ink_yellow;
            if (x + y == 30) color = x < 15 ? ink_orange : ink_red;
            if (x == y) color = x < 15 ? ink_white : ink_maroon;
            if (y == 1 && x > 1 && x < 29) color = ink_white;
            c.put(x, y, color);
        }
    }
    c.frame(12, 12, 18, 18, ink_orange);
    c.fill(13, 13, 17, 17, ink_yellow);
    c.put(13, 13, ink_white);
    c.put(14, 13, ink_white);
    c.put(13, 14, ink_white);
    c.put(0, 0, ink_night);
    c.put(last, 0, ink_night);
    c.put(0, last, ink_night);
    c.put(last, last, ink_night);
    return c;
}

// A diamond target: rings of diamonds from the rim in.
Canvas diamond_target(const int* rings, int count, int rim_light, int rim_dark) {
    Canvas c(side, side, ink_night);
    Mask outer = polygon({{middle, 0.5}, {31.5, middle}, {middle, 31.5}, {0.5, middle}});
    outline_mask(c, outer, ink_indigo);
    for (int y = 0; y < side; y++) {
        for (int x = 0; x < side; x++) {
            if (!outer.at(x, y)) continue;
            double dx = x + 0.5 - middle, dy = y + 0.5 - middle;
            double r = std::fabs(dx) + std::fabs(dy);
            int ring = int((15.5 - r) / 15.5 * count * 1.02);
            if (ring >= count) ring = count - 1;
            int color = rings[ring];
            if (r > 13) color = dx + dy < 0 ? rim_light : rim_dark;
            c.put(x, y, color);
        }
    }
    return c;
}

Canvas cross_target() {
    static const int rings[] = {ink_green, ink_white, ink_green, ink_white, ink_yellow};
    Canvas c = diamond_target(rings, 5, ink_yellow, ink_forest);
    // The cross-hair.
    for (int i = 4; i <= 27; i++) {
        if (i >= 14 && i <= 17) continue;
        c.put(i, 15, ink_forest);
        c.put(15, i, ink_forest);
    }
    return c;
}

Canvas cross_ball() {
    Canvas c = ball(green_ramp);
    // A raised cross on its front.
    Mask plus(side, side);
    for (int i = 9; i <= 22; i++) {
        for (int w = 14; w <= 17; w++) {
            plus.set(i, w);
            plus.set(w, i);
        }
    }
    outline_mask(c, plus, ink_forest);
    emboss(c, plus, ink_aqua, ink_white, ink_cyan);
    return c;
}

Canvas cross_obstacle_target() {
    static const int rings[] = {ink_purple, ink_slate, ink_purple, ink_slate, ink_night};
    Canvas c = diamond_target(rings, 5, ink_pink, ink_maroon);
    bar_cross(c, ink_red, ink_pink);
    return c;
}

// A block bursting: a flash at the centre, shards of its bevel flying out.
Canvas breaking_block() {
    Canvas c(side, side, ink_night);
    Mask flash = polygon(star_corners(middle, middle, 15, 5.5, 8));
    fill_mask(c, flash, ink_orange);
    Mask core = polygon(star_corners(middle, middle, 10, 4.5, 8));
    fill_mask(c, core, ink_yellow);
    fill_mask(c, disc(middle, middle, 4.2), ink_white);
    struct Shard {
        Corners corners;
        int face, edge;
    };
    const Shard shards[] = {
        {{{2, 3}, {8, 1}, {10, 6}, {4, 9}}, ink_red, ink_pink},
        {{{23, 2}, {29, 3}, {30, 9}, {25, 8}}, ink_red, ink_pink},
        {{{1, 24}, {7, 23}, {8, 29}, {3, 30}}, ink_maroon, ink_red},
        {{{24, 24}, {30, 25}, {29, 30}, {23, 29}}, ink_maroon, ink_red},
        {{{14, 0.5}, {18, 1}, {17, 4}, {14, 3.5}}, ink_red, ink_pink},
        {{{0.5, 13}, {3.5, 14}, {3, 18}, {0.5, 17}}, ink_red, ink_pink},
        {{{28.5, 15}, {31.5, 14}, {31.5, 19}, {29, 18}}, ink_maroon, ink_red},
        {{{13, 28}, {17, 28.5}, {16, 31.5}, {12.5, 31}}, ink_maroon, ink_red},
    };
    for (const Shard& s : shards) {
        Mask m = polygon(s.corners);
        outline_mask(c, m, ink_indigo);
        emboss(c, m, s.face, s.edge, ink_maroon);
    }
    const int sparks[][2] = {{10, 26}, {27, 14}, {21, 4}, {4, 19}, {19, 29}};
    for (auto& s : sparks) {
        c.put(s[0], s[1], ink_white);
        c.put(s[0] - 1, s[1], ink_yellow);
        c.put(s[0] + 1, s[1], ink_yellow);
        c.put(s[0], s[1] - 1, ink_yellow);
        c.put(s[0], s[1] + 1, ink_yellow);
    }
    return c;
}

// The empty cell: the ground with a faint weave, so that a field of them
// reads as a floor and not as a hole.
Canvas erase_pattern() {
    Canvas c(side, side, ink_night);
    for (int y = 0; y < side; y++) {
        for (int x = 0; x < side; x++) {
            int u = x % 16, v = y % 16;
            if ((u == 0 && v % 4 == 0) || (v == 0 && u % 4 == 0)) c.put(x, y, ink_indigo);
        }
    }
    c.put(8, 8, ink_indigo);
    c.put(24, 24, ink_indigo);
    return c;
}

}  // namespace

Canvas demo_character(int slot) {
    if (slot == 0) return erase_pattern();
    if (slot <= 7) return colored_block(slot);
    if (slot <= 14) return cracked_block(slot - 7);
    switch (slot) {
        case 15:
            return pelo();
        case 16:
            return flow_block();
        case 17:
            return flow_target();
        case 18:
            return ball_facing(1);
        case 19:
            return ball_facing(-1);
        case 20:
            return rolling_ball();
        case 21:
            return flow_obstacle_target();
        case 22:
            return cross_block();
        case 23:
            return cross_target();
        case 24:
            return cross_ball();
        case 25:
            return cross_obstacle_target();
        default:
            return breaking_block();
    }
}

void draw_demo_character(Canvas& canvas, int slot, int x, int y, int scale) {
    Canvas ch = demo_character(slot);
    Mask outside(side, side);
    std::vector<std::pair<int, int>> pending;
    for (int i = 0; i < side; i++) {
        pending.insert(pending.end(), {{i, 0}, {i, last}, {0, i}, {last, i}});
    }
    while (slot != 0 && !pending.empty()) {
        auto [u, v] = pending.back();
        pending.pop_back();
        if (ch.get(u, v) != ink_night || outside.at(u, v)) continue;
        outside.set(u, v);
        pending.insert(pending.end(), {{u + 1, v}, {u - 1, v}, {u, v + 1}, {u, v - 1}});
    }
    for (int v = 0; v < side; v++) {
        for (int u = 0; u < side; u++) {
            if (outside.at(u, v)) continue;
            canvas.fill(x + scale * u, y + scale * v, x + scale * u + scale - 1,
                        y + scale * v + scale - 1, ch.get(u, v));
        }
    }
}

void put_demo_set() {
    for (int i = 0; i < palette_size; i++) {
        for (int c = 0; c < 3; c++) pattern_set.palette[i][c] = demo_levels[i][c];
    }
    for (int slot = 0; slot < char_slot_count; slot++) {
        Canvas c = slot < file_char_count ? demo_character(slot) : Canvas(side, side);
        for (int y = 0; y < side; y++) {
            for (int x = 0; x < side; x++) char_dot(slot, x, y) = uint8_t(c.get(x, y));
        }
    }
}
