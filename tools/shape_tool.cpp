// Tools 0, 2 and 3: line, frame and filled box. The start cell is pressed,
// the rubber band follows the drag and the release paints the shape. A
// right-button start draws one shape; a left-button start draws shapes until
// the right button cancels.
#include "editor/pattern_store.h"
#include "editor/regions.h"
#include "editor/status_line.h"
#include "editor/texts.h"
#include "input/mouse.h"
#include "tools/grid_shapes.h"
#include "tools/tool_interaction.h"
#include "tools/tools.h"

enum { button_right = 1 };

static void commit_shape(int shape, int x0, int y0, int x1, int y1) {
    switch (shape) {
        case shape_line:
            grid_line(x0, y0, x1, y1, raster_commit);
            break;
        case shape_frame:
            grid_rect(x0, y0, x1, y1, raster_commit, rect_frame);
            break;
        case shape_filled_box:
            grid_rect(x0, y0, x1, y1, raster_commit, rect_box);
            break;
    }
}

void run_shape_tool(int shape, int button) {
    reset_coordinate_display();
    apply_pointer_setup(setup_canvas);
    do {
        show_status_line(program_text(prompt_start_point));
        int x0, y0;
        // The cancel has cleared the status line and released the pointer.
        if (!pick_canvas_cell(&x0, &y0)) return;
        show_status_line(program_text(prompt_end_point));
        track_rubber_band(x0, y0, shape);
        int x1 = canvas_dot_x(mouse_x), y1 = canvas_dot_y(mouse_y);
        clear_status_line();
        // Every shape is an undo step of its own.
        take_undo_snapshot(current_char);
        mouse_hide();
        commit_shape(shape, x0, y0, x1, y1);
        mouse_show();
    } while (button != button_right);
    apply_pointer_setup(setup_release);
}
