// The one line walk of the program, shared by the screen lines, the canvas
// lines of the tools and the pointer's glide: from the start point, the major
// coordinate steps every time and the minor one only when the error term
// exceeds the major length; an exact diagonal walks along y.
#pragma once

template <typename Visit>
void walk_line(int x0, int y0, int x1, int y1, Visit visit) {
    int x = x0, y = y0;
    int sx = x1 > x0 ? 1 : -1;
    int sy = y1 > y0 ? 1 : -1;
    int dx = x1 > x0 ? x1 - x0 : x0 - x1;
    int dy = y1 > y0 ? y1 - y0 : y0 - y1;
    if (dx > dy) {
        int e = dx / 2;
        for (int i = 0; i <= dx; i++) {
            visit(x, y);
            e += dy;
            if (e > dx) {
                e -= dx;
                y += sy;
            }
            x += sx;
        }
    } else {
        int e = dy / 2;
        for (int i = 0; i <= dy; i++) {
            visit(x, y);
            e += dx;
            if (e > dy) {
                e -= dy;
                x += sx;
            }
            y += sy;
        }
    }
}
