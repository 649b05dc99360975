// What the tools share: moving and confining the pointer, waiting for a click
// with the right button as cancel, Tab held to swap the colours, the
// rubber-band preview in the canvas and the undo snapshot (the marks and
// dots of each cell: canvas_dots.h).
#pragma once

// The pointer set-ups: glide to a start point and confine the pointer to an
// area, or release it over the whole screen.
enum PointerSetup { setup_canvas, setup_color_panel, setup_char_selector, setup_release };
void apply_pointer_setup(int setup);

// The feedback of wait_tool_click.
enum ClickFeedback { feedback_none = 0, feedback_coordinates = 1, feedback_char_names = 2 };

// Rubber-band shapes, named by their tools.
enum RubberShape {
    rubber_line = 0,
    rubber_circle = 1,
    rubber_frame = 2,
    rubber_box = 3,
    rubber_copy = 9,
};

void poll_tab_swap();
// 1 on a left press (the button still down), 0 on a right-button cancel.
int wait_tool_click(int feedback);
// A left press on the canvas; the cell under the pointer. 0 on cancel.
int pick_canvas_cell(int* x, int* y);
// A left click on the colour panel; its colour 0..15. 0 on cancel.
int pick_panel_color(int* color);

// A preview that follows the pointer over the canvas: each step reads the
// pointer, shows its cell on the coordinate display, senses Tab, and redraws
// the preview when the pointer has entered another cell.
struct PointerPreview {
    int count;                   // entries of point_list the preview marked
    int shown_x, shown_y;        // the cell on the coordinate display
    int previous_x, previous_y;  // the cell the preview was drawn for, -1 none
};
// No cell is previewed yet, so the first step draws at once.
constexpr PointerPreview no_preview = {0, 0, 0, -1, -1};
// draw marks the preview for the pointer's cell (x, y) and gives its count.
typedef int (*PreviewDrawer)(int x, int y, const void* context);
void follow_pointer_preview(PointerPreview* preview, PreviewDrawer draw, const void* context);
// The preview of the shape from (x0, y0) to the cell under the pointer while
// the left button is held; the end position is left in mouse_x, mouse_y.
void track_rubber_band(int x0, int y0, int shape);
// Repaints the faces of the first count cells of point_list from the store.
void erase_preview(int count);
void take_undo_snapshot(int slot);

// The coordinate display of row 23: "x:  0 y:  0", or the cell's numbers.
void reset_coordinate_display();
void show_cell_coordinates(int x, int y);
