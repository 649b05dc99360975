// A tool's work on one cell of the canvas: the preview's mark, and the dot
// committed through the colour mask. The grid shapes call these for each
// cell they visit.
#pragma once

// Marks the cell (x, y) of the current character's preview in color: a
// square of the colour, or an outline where the dot has the colour already.
void mark_preview_cell(int x, int y, int color);
// Paints one dot of the current character in draw_color unless its present
// colour is masked.
void commit_dot(int x, int y);
