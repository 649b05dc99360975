// A small kit for drawing the example set: a canvas of colour indices with
// the shapes the characters and pictures are made of. Light always comes from
// the top left.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "ptntool/tool.h"

enum { no_color = -1 };

// Colours from light to dark for one material; deep is the outline.
struct Ramp {
    int light, base, shadow, deep;
};

struct Canvas {
    int width, height;
    std::vector<uint8_t> dots;

    Canvas(int w, int h, int color = 0)
        : width(w), height(h), dots(size_t(w) * h, uint8_t(color)) {}
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    int get(int x, int y) const {
        return inside(x, y) ? int(dots[size_t(y) * width + x]) : int(no_color);
    }
    void put(int x, int y, int color) {
        if (inside(x, y) && color >= 0) dots[size_t(y) * width + x] = uint8_t(color);
    }
    void fill(int x1, int y1, int x2, int y2, int color);
    void frame(int x1, int y1, int x2, int y2, int color);
    void line(int x1, int y1, int x2, int y2, int color);
};

// Which dots belong to a shape.
struct Mask {
    int width, height;
    std::vector<uint8_t> in;

    Mask(int w, int h) : width(w), height(h), in(size_t(w) * h, 0) {}
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && in[size_t(y) * width + x];
    }
    void set(int x, int y, bool on = true) {
        if (x >= 0 && y >= 0 && x < width && y < height) in[size_t(y) * width + x] = on;
    }
};

// The dots whose centres lie in the disc or ellipse.
Mask disc_mask(int w, int h, double cx, double cy, double rx, double ry);
Mask polygon_mask(int w, int h, const std::vector<std::pair<double, double>>& corners);
// The mask with every dot grown into a square by dots each way.
Mask grown(const Mask& mask, int by);
// Dots outside the mask that touch it (four neighbours, or eight).
void outline_mask(Canvas& canvas, const Mask& mask, int color, bool diagonal = false);
void fill_mask(Canvas& canvas, const Mask& mask, int color);
// A shape cut into the surface: dark along its top-left inner edge, lit
// along the bottom-right rim outside it, its floor in floor.
void engrave(Canvas& canvas, const Mask& mask, int floor, int dark, int lit);
// A shape raised from the surface: lit on its top-left edge, dark on its
// bottom-right edge.
void emboss(Canvas& canvas, const Mask& mask, int face, int lit, int dark);

// A sphere in the disc, lit from the top left, in the ramp's colours with a
// white glint; the outline is left to the caller.
void shade_ball(Canvas& canvas, const Mask& mask, double cx, double cy, double r, const Ramp& ramp,
                int glint);

// A bevelled square of size dots at (x, y): a dark rim, lit top and left,
// shaded bottom and right, bevel dots wide.
void bevel_box(Canvas& canvas, int x, int y, int size, const Ramp& ramp, int bevel);

// The characters of a small pixel font (capitals, digits, a few signs), 5 x 7.
void draw_text(Canvas& canvas, int x, int y, const char* text, int color, int scale = 1);
int text_width(const char* text, int scale = 1);
// The mask of the letter, scale x scale dots a font dot, at (x, y).
void text_mask(Mask& mask, int x, int y, const char* text, int scale);

// The picture of a canvas with a palette, for the encoders.
Picture to_picture(const Canvas& canvas, const uint8_t levels[palette_size][3]);
