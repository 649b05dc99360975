// The figures of the demo set: the Pelo, the balls with their faces, and the
// round and diamond targets of the flow and cross modes.
#include <cmath>

#include "ptntool/demo_shapes.h"

namespace demo {

// A pair of eyes looking the way dx points (-1, 0, 1) with their pupils.
static void eyes(Canvas& c, double x1, double x2, double y, double rx, double ry, int dx, int dy) {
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
static void cel_shade(Canvas& c, const Mask& m, const Ramp& r, int lit, int dark) {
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
static Canvas ball(const Ramp& r, double cx = middle, double cy = middle, double radius = 14) {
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
static Canvas round_target(const int* rings, int count, int rim_light, int rim_dark) {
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
static void bar_cross(Canvas& c, int color, int edge) {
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

// A diamond target: rings of diamonds from the rim in.
static Canvas diamond_target(const int* rings, int count, int rim_light, int rim_dark) {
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

}  // namespace demo
