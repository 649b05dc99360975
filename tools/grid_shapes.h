// The shapes on the 32 x 32 grid of a character. In preview mode they mark
// their cells and record them in point_list, giving the count; in commit
// mode they paint them with commit_dot, giving -1.
#pragma once
#include <cstdint>

// A canvas cell.
struct GridPoint {
    int16_t x, y;
};
enum { point_list_size = 1024 };
// The cells the last preview marked, in the order it marked them.
extern GridPoint point_list[point_list_size];

enum RasterMode { raster_preview = 0, raster_commit = 1 };
enum RectKind { rect_frame = 0, rect_box = 1 };

int grid_line(int x0, int y0, int x1, int y1, int mode);
int grid_rect(int x0, int y0, int x1, int y1, int mode, int kind);
// The distance between the two cells, cut to a whole number.
int circle_radius(int cx, int cy, int px, int py);
int grid_circle(int cx, int cy, int r, int mode);
