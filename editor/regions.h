// The layout of the editor screen: where each region is drawn, the rectangle
// in which the pointer is taken to be over it, and the rule that turns a
// pointer position into a cell of it. All corners are inclusive.
#pragma once

struct ScreenRect {
    int x1, y1, x2, y2;
};

enum {
    // The canvas: 32 x 32 dots magnified to cells of 10 dots, of which the
    // first row and column are grid lines and the other 9 x 9 the dot's face.
    canvas_left = 32,
    canvas_top = 20,
    canvas_cell = 10,
    canvas_face = 9,

    // The character selector: four rows of seven thumbnails at 1:1.
    selector_cell = 33,
    selector_columns = 7,
    thumbnail_left = 369,
    thumbnail_top = 21,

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

    // The R, G, B level bars: one box for each of the 16 levels.
    slider_left = 384,
    slider_level_width = 8,
    level_count = 16,
    level_box_left = 393,
    level_box_top = 290,
    level_box_width = 6,
    level_box_height = 13,
    level_box_step_x = 8,
    level_box_step_y = 16,
};

constexpr ScreenRect canvas_area = {32, 20, 351, 339};
constexpr ScreenRect canvas_outline = {32, 20, 352, 340};
constexpr ScreenRect selector_area = {368, 20, 598, 151};
constexpr ScreenRect selector_outline = {367, 19, 600, 153};
constexpr ScreenRect color_area = {368, 244, 495, 275};
constexpr ScreenRect color_outline = {367, 243, 496, 276};
constexpr ScreenRect draw_swatch_outline = {506, 243, 540, 276};
constexpr ScreenRect draw_swatch = {507, 244, 539, 275};
constexpr ScreenRect second_swatch_outline = {550, 259, 567, 276};
constexpr ScreenRect second_swatch = {551, 260, 566, 275};
constexpr ScreenRect slider_area = {384, 292, 511, 339};
// The rows of the R, G and B bars, in component order.
constexpr ScreenRect slider_rows[3] = {
    {384, 292, 511, 307},
    {384, 308, 511, 323},
    {384, 324, 511, 339},
};
constexpr ScreenRect whole_screen = {0, 0, 639, 399};

// The tool panel of count buttons: whole rows of tool_columns cells.
constexpr ScreenRect tool_panel_area(int count) {
    int rows = (count + tool_columns - 1) / tool_columns;
    return {tool_left, tool_top, tool_left + tool_cell * tool_columns - 1,
            tool_top + tool_cell * rows - 1};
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

// The face of canvas dot (x, y).
inline ScreenRect canvas_face_of(int x, int y) {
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
// The box of level position k of component i (0 R, 1 G, 2 B).
inline ScreenRect level_box_of(int component, int k) {
    int left = level_box_left + level_box_step_x * k;
    int top = level_box_top + level_box_step_y * component;
    return {left, top, left + level_box_width - 1, top + level_box_height - 1};
}
