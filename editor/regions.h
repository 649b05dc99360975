// The layout of the editor screen: where each region is drawn, the rectangle
// in which the pointer is taken to be over it, and the rule that turns a
// pointer position into a cell of it. All corners are inclusive. A panel is
// a grid: its rectangle follows from its cell, its columns and the count of
// what it shows. The compiler checks that the regions keep apart and stay on
// the screen; the tool panel, whose count the tool table holds, is checked
// there (tool_panel_fits).
#pragma once

#include "editor/pattern_store.h"

struct ScreenRect {
    int x1, y1, x2, y2;
};

enum {
    // The text layer's cells, over the graphics.
    text_cell_width = 8,
    text_cell_height = 16,

    // The canvas: 32 x 32 dots magnified to cells of 10 dots, of which the
    // first row and column are grid lines and the other 9 x 9 the dot's face.
    canvas_left = 32,
    canvas_top = 20,
    canvas_cell = 10,
    canvas_face = 9,

    // The character selector: four rows of seven thumbnails at 1:1, each a
    // dot inside its cell.
    selector_left = 368,
    selector_top = 20,
    selector_cell = 33,
    selector_columns = 7,
    thumbnail_left = selector_left + 1,
    thumbnail_top = selector_top + 1,

    // The tool panel: rows of eight 32 x 32 buttons, as many as the tool
    // table has rows.
    tool_cell = 33,
    tool_columns = 8,
    tool_left = 368,
    tool_top = 168,
    tool_side = 32,

    // The colour panel: two rows of eight boxes of 16 x 16 dots.
    color_count = 16,
    color_cell = 16,
    color_columns = 8,
    color_left = 368,
    color_top = 244,

    // The R, G, B level bars: a row of 16 levels for each component. Level k
    // is taken in the row's k-th cell of 8 dots; the box of position k, lit
    // while the level is above k, stands in the next cell, reaching two dots
    // above the row.
    component_count = 3,
    slider_left = 384,
    slider_top = 292,
    slider_level_width = 8,
    slider_row_height = 16,
    level_count = 16,
    slider_cell_count = component_count * level_count,
    level_box_left = slider_left + slider_level_width + 1,
    level_box_top = slider_top - 2,
    level_box_width = 6,
    level_box_height = 13,
    level_box_step_x = slider_level_width,
    level_box_step_y = slider_row_height,

    // Text positions, 1-based columns and rows: the level bars' labels (a
    // letter, a blank, then "0" over the level 0 cell), the coordinate
    // display and the status line.
    slider_label_column = 47,
    slider_label_row = 19,
    coordinates_column = 5,
    coordinates_row = 23,
    coordinates_width = 13,  // "x: %2d y: %2d"
    status_column = 14,
    status_row = 24,
};

// The rectangle of a grid of count cells, columns to a row, each a step
// from the next, the first with its top-left dot at (left, top): whole rows.
constexpr ScreenRect grid_area(int left, int top, int step_x, int step_y, int columns, int count) {
    int rows = (count + columns - 1) / columns;
    return {left, top, left + step_x * columns - 1, top + step_y * rows - 1};
}
constexpr ScreenRect grown(const ScreenRect& r, int dots) {
    return {r.x1 - dots, r.y1 - dots, r.x2 + dots, r.y2 + dots};
}
// The text cells from (column, row) on, count of them, as screen dots.
constexpr ScreenRect text_area(int column, int row, int count) {
    return {text_cell_width * (column - 1), text_cell_height * (row - 1),
            text_cell_width * (column - 1 + count) - 1, text_cell_height * row - 1};
}

constexpr ScreenRect whole_screen = {0, 0, 639, 399};

// The outline's last lines close the last row and column of cells.
constexpr ScreenRect canvas_area =
    grid_area(canvas_left, canvas_top, canvas_cell, canvas_cell, char_side, char_bytes);
constexpr ScreenRect canvas_outline = {canvas_area.x1, canvas_area.y1, canvas_area.x2 + 1,
                                       canvas_area.y2 + 1};

// The frame that marks the current character reaches a dot past its cell;
// the outline lies a dot outside the frames.
constexpr ScreenRect selector_area = grid_area(selector_left, selector_top, selector_cell,
                                               selector_cell, selector_columns, char_slot_count);
constexpr ScreenRect selector_outline = {selector_area.x1 - 1, selector_area.y1 - 1,
                                         selector_area.x2 + 2, selector_area.y2 + 2};

// The tool panel of count buttons: whole rows of tool_columns cells.
constexpr ScreenRect tool_panel_area(int count) {
    return grid_area(tool_left, tool_top, tool_cell, tool_cell, tool_columns, count);
}

constexpr ScreenRect color_area =
    grid_area(color_left, color_top, color_cell, color_cell, color_columns, color_count);
constexpr ScreenRect color_outline = grown(color_area, 1);
// The tools take a colour on a grid one dot left of and above the boxes.
constexpr ScreenRect color_pick_area = {color_area.x1 - 1, color_area.y1 - 1, color_area.x2 - 1,
                                        color_area.y2 - 1};

// Beside the colour panel, on its bottom line: the left colour's swatch as
// high as the panel, the right colour's as high as one row of it.
constexpr ScreenRect draw_swatch = {color_area.x2 + 12, color_area.y1, color_area.x2 + 44,
                                    color_area.y2};
constexpr ScreenRect draw_swatch_outline = grown(draw_swatch, 1);
constexpr ScreenRect second_swatch = {draw_swatch.x2 + 12, color_area.y2 - color_cell + 1,
                                      draw_swatch.x2 + 11 + color_cell, color_area.y2};
constexpr ScreenRect second_swatch_outline = grown(second_swatch, 1);

constexpr ScreenRect slider_area = grid_area(slider_left, slider_top, slider_level_width,
                                             slider_row_height, level_count, slider_cell_count);
// The row of component i (0 R, 1 G, 2 B).
constexpr ScreenRect slider_row_of(int component) {
    int top = slider_top + slider_row_height * component;
    return {slider_area.x1, top, slider_area.x2, top + slider_row_height - 1};
}
constexpr ScreenRect slider_rows[component_count] = {slider_row_of(0), slider_row_of(1),
                                                     slider_row_of(2)};
// The box of level position k of component i (0 R, 1 G, 2 B).
constexpr ScreenRect level_box_of(int component, int k) {
    int left = level_box_left + level_box_step_x * k;
    int top = level_box_top + level_box_step_y * component;
    return {left, top, left + level_box_width - 1, top + level_box_height - 1};
}
// The rows and the boxes together.
constexpr ScreenRect level_bars_extent = {slider_area.x1, level_box_of(0, 0).y1,
                                          level_box_of(0, level_count - 1).x2, slider_area.y2};

constexpr ScreenRect coordinates_area =
    text_area(coordinates_column, coordinates_row, coordinates_width);
// To the end of its row.
constexpr ScreenRect status_line_area =
    text_area(status_column, status_row, 80 - status_column + 1);

// The label's "0" covers the level 0 cell of its row.
static_assert(text_area(slider_label_column + 2, slider_label_row, 1).x1 == slider_left &&
                  text_area(slider_label_column, slider_label_row, 1).y1 <= slider_top &&
                  text_area(slider_label_column, slider_label_row, 1).y2 >= slider_top,
              "the level bars' labels stand beside their rows");

constexpr bool overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}
constexpr bool on_screen(const ScreenRect& r) {
    return r.x1 >= whole_screen.x1 && r.y1 >= whole_screen.y1 && r.x2 <= whole_screen.x2 &&
           r.y2 <= whole_screen.y2 && r.x1 <= r.x2 && r.y1 <= r.y2;
}

// What the editor screen draws or takes the pointer in, but the tool panel.
constexpr ScreenRect fixed_regions[] = {
    canvas_outline,        selector_outline,  color_outline,    draw_swatch_outline,
    second_swatch_outline, level_bars_extent, coordinates_area, status_line_area,
};

constexpr bool fixed_regions_apart() {
    for (const ScreenRect& a : fixed_regions) {
        for (const ScreenRect& b : fixed_regions) {
            if (&a != &b && overlap(a, b)) return false;
        }
    }
    return true;
}
constexpr bool fixed_regions_on_screen() {
    for (const ScreenRect& r : fixed_regions) {
        if (!on_screen(r)) return false;
    }
    return true;
}
static_assert(fixed_regions_apart(), "two regions of the editor screen overlap");
static_assert(fixed_regions_on_screen(), "a region of the editor screen lies off the screen");

// The tool panel of count buttons stays on the screen, clear of the others.
constexpr bool tool_panel_fits(int count) {
    ScreenRect panel = tool_panel_area(count);
    if (!on_screen(panel)) return false;
    for (const ScreenRect& r : fixed_regions) {
        if (overlap(panel, r)) return false;
    }
    return true;
}

// Cells under a pointer position that lies in the region's area.
inline int canvas_dot_x(int mx) {
    return (mx - canvas_left) / canvas_cell;
}
inline int canvas_dot_y(int my) {
    return (my - canvas_top) / canvas_cell;
}
inline int selector_slot_at(int mx, int my) {
    return (mx - selector_area.x1) / selector_cell +
           selector_columns * ((my - selector_area.y1) / selector_cell);
}
inline int tool_at(int mx, int my) {
    return (mx - tool_left) / tool_cell + tool_columns * ((my - tool_top) / tool_cell);
}
inline int color_at(int mx, int my) {
    return (mx - color_left) / color_cell + color_columns * ((my - color_top) / color_cell);
}
// The colour a tool takes, on its own grid.
inline int color_picked_at(int mx, int my) {
    return (mx - color_pick_area.x1) / color_cell +
           color_columns * ((my - color_pick_area.y1) / color_cell);
}

// The face of canvas dot (x, y).
constexpr ScreenRect canvas_face_of(int x, int y) {
    int left = canvas_left + 1 + canvas_cell * x;
    int top = canvas_top + 1 + canvas_cell * y;
    return {left, top, left + canvas_face - 1, top + canvas_face - 1};
}
// The screen dot of thumbnail dot (x, y) of a slot.
inline int thumbnail_x(int slot, int x) {
    return thumbnail_left + selector_cell * (slot % selector_columns) + x;
}
inline int thumbnail_y(int slot, int y) {
    return thumbnail_top + selector_cell * (slot / selector_columns) + y;
}
// The frame around a slot's thumbnail that marks the current character.
inline ScreenRect selector_frame_of(int slot) {
    int left = thumbnail_left - 1 + selector_cell * (slot % selector_columns);
    int top = thumbnail_top - 1 + selector_cell * (slot / selector_columns);
    return {left, top, left + selector_cell, top + selector_cell};
}
// The top-left dot of a tool's button.
inline int tool_cell_x(int tool) {
    return tool_left + tool_cell * (tool % tool_columns);
}
inline int tool_cell_y(int tool) {
    return tool_top + tool_cell * (tool / tool_columns);
}
inline ScreenRect color_box_of(int color) {
    int left = color_left + color_cell * (color % color_columns);
    int top = color_top + color_cell * (color / color_columns);
    return {left, top, left + color_cell - 1, top + color_cell - 1};
}
