// The demo character set. Every character is drawn by code from a few
// shapes, lit from the top left: bevelled blocks with engraved signs, a stone
// block that cracks in seven steps, the Pelo, and the blocks, balls and
// targets of the "flow" and "cross" modes.
#include "ptntool/demo_set.h"

#include <cmath>
#include <utility>
#include <vector>

#include "editor/pattern_store.h"
#include "ptntool/demo_shapes.h"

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

namespace demo {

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

}  // namespace demo

namespace {

using namespace demo;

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
