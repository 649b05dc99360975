// The blocks of the demo set: the seven coloured blocks with their engraved
// signs, the stone block that cracks in seven steps, the blocks of the flow
// and cross modes, and a block bursting.
#include <cmath>

#include "ptntool/demo_shapes.h"

namespace demo {

namespace {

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

}  // namespace

Canvas colored_block(int n) {
    static const Ramp* const ramps[7] = {&red_ramp,  &orange_ramp, &yellow_ramp, &green_ramp,
                                         &cyan_ramp, &blue_ramp,   &purple_ramp};
    const Ramp& r = *ramps[n - 1];
    Canvas c = block(r);
    engrave(c, block_sign(n), r.shadow, r.deep, r.light);
    return c;
}

namespace {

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

}  // namespace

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

}  // namespace demo
