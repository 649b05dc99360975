// The line, rectangle and circle on the 32 x 32 grid of a character, for the
// rubber band (preview: mark and record each cell) and for the tools' commit
// (paint each cell through the colour mask).
#include "tools/grid_shapes.h"

#include <cassert>

#include "display/line_walk.h"
#include "editor/pattern_store.h"
#include "tools/canvas_dots.h"

enum { committed = -1 };

GridPoint point_list[point_list_size];

// Visits cells in one mode, counting what it records in point_list.
struct GridVisit {
    int mode;
    int count;
    void operator()(int x, int y) {
        if (mode == raster_commit) {
            commit_dot(x, y);
            return;
        }
        mark_preview_cell(x, y, draw_color);
        // No shape of the grid records more than a few hundred cells.
        assert(count < point_list_size);
        point_list[count] = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
        count++;
    }
    int result() const { return mode == raster_commit ? committed : count; }
};

// The walk starts at the start cell, so the path depends on the direction,
// and a line to a diagonal neighbour ends beside its end cell.
int grid_line(int x0, int y0, int x1, int y1, int mode) {
    GridVisit visit = {mode, 0};
    walk_line(x0, y0, x1, y1, [&](int x, int y) { visit(x, y); });
    return visit.result();
}

static void order(int& a, int& b) {
    if (a > b) {
        int t = a;
        a = b;
        b = t;
    }
}

// The preview is always the outline, clipped to the grid: the copy target's
// rectangle may reach past the last row and column.
static void preview_outline(int x0, int y0, int x1, int y1, GridVisit& visit) {
    for (int x = x0; x <= x1 && x < char_side; x++) {
        visit(x, y0);
        if (y1 < char_side) visit(x, y1);
    }
    for (int y = y0 + 1; y <= y1 - 1 && y < char_side; y++) {
        visit(x0, y);
        if (x1 < char_side) visit(x1, y);
    }
}

int grid_rect(int x0, int y0, int x1, int y1, int mode, int kind) {
    order(x0, x1);
    order(y0, y1);
    GridVisit visit = {mode, 0};
    if (mode == raster_preview) {
        preview_outline(x0, y0, x1, y1, visit);
    } else if (kind == rect_box) {
        for (int y = y0; y <= y1; y++) {
            for (int x = x0; x <= x1; x++) visit(x, y);
        }
    } else {
        // A side of a frame one cell high or wide is painted twice; the
        // second coat changes nothing.
        for (int x = x0; x <= x1; x++) {
            visit(x, y0);
            visit(x, y1);
        }
        for (int y = y0 + 1; y <= y1 - 1; y++) {
            visit(x0, y);
            visit(x1, y);
        }
    }
    return visit.result();
}

// The largest r with r * r <= dx * dx + dy * dy: the distance cut to a whole
// number, exactly as a square root in floating point chopped to an integer.
int circle_radius(int cx, int cy, int px, int py) {
    int dx = px - cx, dy = py - cy;
    int sum = dx * dx + dy * dy;
    int r = 0;
    while ((r + 1) * (r + 1) <= sum) r++;
    return r;
}

static void visit_in_grid(int x, int y, GridVisit& visit) {
    if (x >= 0 && x < char_side && y >= 0 && y < char_side) visit(x, y);
}

// The midpoint circle in eight octants. Cells where octants meet (b = 0 or
// a = b) come more than once; the preview records each time.
int grid_circle(int cx, int cy, int r, int mode) {
    GridVisit visit = {mode, 0};
    int a = r, b = 0, d = r;
    while (a >= b) {
        const int octants[8][2] = {
            {cx + a, cy + b}, {cx + a, cy - b}, {cx - a, cy - b}, {cx - a, cy + b},
            {cx + b, cy + a}, {cx + b, cy - a}, {cx - b, cy - a}, {cx - b, cy + a},
        };
        for (const auto& cell : octants) visit_in_grid(cell[0], cell[1], visit);
        d -= 2 * b + 1;
        b++;
        if (d < 0) {
            a--;
            d += 2 * a;
        }
    }
    return visit.result();
}
