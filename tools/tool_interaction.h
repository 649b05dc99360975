// What the tools share: moving and confining the pointer, waiting for a click
// with the right button as cancel, Tab held to swap the colours, the
// rubber-band preview in the canvas, the dot commit that honours the colour
// mask, and the undo snapshot.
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

void mark_preview_cell(int x, int y, int color);
// The preview of the shape from (x0, y0) to the cell under the pointer while
// the left button is held; the end position is left in mouse_x, mouse_y.
void track_rubber_band(int x0, int y0, int shape);
// Repaints the faces of the first count cells of point_list from the store.
void erase_preview(int count);
// Paints one dot of the current character in draw_color unless its present
// colour is masked.
void commit_dot(int x, int y);
void take_undo_snapshot(int slot);

// The coordinate display of row 23: "x:  0 y:  0", or the cell's numbers.
void reset_coordinate_display();
void show_cell_coordinates(int x, int y);
