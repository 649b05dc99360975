// The modal tools of the tool panel. Each runs inside the main loop's tool
// dispatch with the pointer, the status line and the pattern store to itself,
// and returns when the user has finished or cancelled. button is 0 for the
// left and 1 for the right mouse button.
#pragma once

enum { shape_line = 0, shape_frame = 2, shape_filled_box = 3 };

void run_shape_tool(int shape, int button);
void run_circle_tool(int button);
void run_fill_tool(int button);
void shift_vertical(int button);
void shift_horizontal(int button);
void rotate_quarter(int button);
void undo_redo();
void copy_character();
void copy_region();
void erase_character();
void toggle_color_masks();
void replace_color();
void load_through_selector(int button);
void load_again(int button);
void save_through_selector(int button);
void save_again(int button);
// Lets the press go that acknowledged a file message, and drops the keys.
void end_file_operation();
