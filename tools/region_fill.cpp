// Tool 4: the region fill. One click fills the four-connected region of the
// clicked dot's colour with the left colour (left button) or the right
// colour (right button), span by span, painting each dot into the canvas and
// the thumbnail as it is taken.
#include "editor/pattern_store.h"
#include "editor/redraws.h"
#include "editor/regions.h"
#include "editor/status_line.h"
#include "editor/texts.h"
#include "input/mouse.h"
#include "kit/kit.h"
#include "tools/grid_shapes.h"
#include "tools/tool_interaction.h"
#include "tools/tools.h"

enum {
    button_left = 0,
    // Every dot is painted by one span, and a span pushes at most one seed
    // for each dot above and each dot below it, so no fill pushes more than
    // two seeds a dot.
    seed_stack_size = 2 * char_bytes,
};

// The seed stack, last in first out. point_list holds half of what a fill
// may push.
struct SeedStack {
    GridPoint seeds[seed_stack_size];
    int count;
};
static SeedStack seed_stack;

// A full stack refuses the seed rather than write past its end.
static void push_seed(int x, int y) {
    if (seed_stack.count >= seed_stack_size) return;
    seed_stack.seeds[seed_stack.count] = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
    seed_stack.count++;
}

static int pop_seed(int* x, int* y) {
    if (seed_stack.count <= 0) return 0;
    seed_stack.count--;
    *x = seed_stack.seeds[seed_stack.count].x;
    *y = seed_stack.seeds[seed_stack.count].y;
    return 1;
}

static void paint_fill_dot(int x, int y, int f) {
    // Keys typed during the fill are dropped.
    dos_key_flush();
    paint_current_dot(x, y, f);
    char_dot(current_char, x, y) = static_cast<uint8_t>(f);
}

// One seed for each run of target dots that the span touches in the
// neighbouring row: flag is 1 while the span runs along such a run.
static void seed_neighbour(int x, int y, int t, int* flag) {
    if (char_dot(current_char, x, y) == t) {
        if (!*flag) {
            push_seed(x, y);
            *flag = 1;
        }
    } else {
        *flag = 0;
    }
}

// A popped seed whose dot was painted meanwhile paints nothing: the span
// that painted it took in its whole run.
static void scanline_fill(int x, int y, int t, int f) {
    seed_stack.count = 0;
    do {
        int up = 0, down = 0;
        while (x > 0 && char_dot(current_char, x - 1, y) == t) x--;
        for (; x < char_side && char_dot(current_char, x, y) == t; x++) {
            paint_fill_dot(x, y, f);
            if (y > 0) seed_neighbour(x, y - 1, t, &up);
            if (y < char_side - 1) seed_neighbour(x, y + 1, t, &down);
        }
    } while (pop_seed(&x, &y));
}

void run_fill_tool(int button) {
    apply_pointer_setup(setup_canvas);
    show_status_line(program_text(prompt_fill_where));
    int x, y;
    // The cancel has cleared the status line and released the pointer.
    if (!pick_canvas_cell(&x, &y)) return;
    wait_buttons_released();
    dos_key_flush();
    int f = button == button_left ? draw_color : second_color;
    int t = char_dot(current_char, x, y);
    // The fill colour's mask refuses the fill; the mask of the colour being
    // painted over does not.
    if (t != f && !color_mask[f]) {
        take_undo_snapshot(current_char);
        mouse_hide();
        scanline_fill(x, y, t, f);
        mouse_show();
    }
    clear_status_line();
    apply_pointer_setup(setup_release);
}
