// Tool 1: the circle. The centre is pressed, the rubber band follows the
// drag and the release paints the circle whose radius reaches the release
// cell. A right-button start draws one circle; a left-button start draws
// circles until the right button cancels.
#include "editor/pattern_store.h"
#include "editor/regions.h"
#include "editor/status_line.h"
#include "editor/texts.h"
#include "input/mouse.h"
#include "tools/grid_shapes.h"
#include "tools/tool_interaction.h"
#include "tools/tools.h"

enum { button_right = 1 };

void run_circle_tool(int button) {
    reset_coordinate_display();
    apply_pointer_setup(setup_canvas);
    do {
        show_status_line(program_text(prompt_center));
        int cx, cy;
        // The cancel has cleared the status line and released the pointer.
        if (!pick_canvas_cell(&cx, &cy)) return;
        show_status_line(program_text(prompt_size));
        track_rubber_band(cx, cy, rubber_circle);
        int r = circle_radius(cx, cy, canvas_dot_x(mouse_x), canvas_dot_y(mouse_y));
        clear_status_line();
        take_undo_snapshot(current_char);
        mouse_hide();
        grid_circle(cx, cy, r, raster_commit);
        mouse_show();
    } while (button != button_right);
    apply_pointer_setup(setup_release);
}
