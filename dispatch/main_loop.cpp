// The editor's main loop: it polls the mouse and the keyboard, keeps the
// coordinate display and the hover texts up to date, and hands each press to
// the handler of the region under the pointer. A handler runs on every pass
// while its button is down, so a held button repeats.
#include "dispatch/main_loop.h"

#include "dispatch/tool_table.h"
#include "display/text_layer.h"
#include "editor/handlers.h"
#include "editor/pattern_store.h"
#include "editor/redraws.h"
#include "editor/regions.h"
#include "editor/status_line.h"
#include "editor/texts.h"
#include "files/acknowledge.h"
#include "files/pattern_file.h"
#include "input/mouse.h"
#include "kit/kit.h"
#include "machine/machine.h"
#include "tools/tool_interaction.h"
#include "tools/tools.h"

enum {
    key_tab = 9,
    key_enter = 13,
    key_esc = 27,
    button_left = 0,
    button_right = 1,
    // The loop's "nothing shown" marks: a dot outside the canvas, no
    // character.
    no_dot = char_side + 1,
    no_char = char_slot_count + 1,
    // The coordinate display after a tool, which writes it itself: reprinted
    // at the next pass, inside the canvas or not.
    dot_unknown = -1,
};
// No tool named on the status line.
static const int no_tool = tool_count + 1;

struct LoopState {
    int running;
    int last_dot_x, last_dot_y;
    int last_hover_tool;
    int last_hover_char;
};
static LoopState loop;

int run_tool(int x, int y, int button) {
    int t = tool_at(x, y);
    // The last row of the panel may have cells without a tool.
    if (t >= tool_count) return 1;
    clear_status_line();
    // The button stays lit while its tool runs.
    toggle_tool_highlight(t);
    // The exit tool leaves its button lit; a refused exit darkens it.
    if (t == exit_tool) return 0;
    const ToolRow& row = tool_table[t];
    (button == button_left ? row.on_left : row.on_right)(button);
    // Keys typed while a tool ran were meant for it, and it takes none but a
    // held Tab: they go with the tool, past its last wait, so that an Esc
    // typed there does not ask for the exit and a Tab does not swap the
    // colours once more.
    dos_key_flush();
    toggle_tool_highlight(t);
    loop.last_dot_x = dot_unknown;
    return 1;
}

// The region tables of the two buttons, tested in order with a fresh
// pointer reading each; the first region that holds the pointer acts.
struct RegionAction {
    const ScreenRect* area;
    int (*act)();  // 0 to ask for the exit
};

static int left_in_canvas() {
    paint_dot();
    return 1;
}
static int left_in_selector() {
    select_char();
    return 1;
}
static int left_in_tools() {
    return run_tool(mouse_x, mouse_y, button_left);
}
static int left_in_colors() {
    select_color(0);
    return 1;
}
static int left_in_sliders() {
    drag_sliders();
    return 1;
}
static int right_in_canvas() {
    pick_color();
    return 1;
}
static int right_in_tools() {
    return run_tool(mouse_x, mouse_y, button_right);
}
static int right_in_colors() {
    select_color(1);
    return 1;
}

static const RegionAction left_button_actions[] = {
    {&canvas_area, left_in_canvas}, {&selector_area, left_in_selector}, {&tool_area, left_in_tools},
    {&color_area, left_in_colors},  {&slider_area, left_in_sliders},
};

// The character selector and the sliders take no right button.
static const RegionAction right_button_actions[] = {
    {&canvas_area, right_in_canvas},
    {&tool_area, right_in_tools},
    {&color_area, right_in_colors},
};

template <int n>
static int dispatch_press(const RegionAction (&actions)[n]) {
    for (const RegionAction& a : actions) {
        if (mouse_in_rect(a.area->x1, a.area->y1, a.area->x2, a.area->y2)) return a.act();
    }
    return 1;
}

int on_left_button() {
    return dispatch_press(left_button_actions);
}
int on_right_button() {
    return dispatch_press(right_button_actions);
}

struct KeyAction {
    int character;
    int (*act)();
};

static int key_swap_colors() {
    swap_colors(&draw_color, &second_color);
    draw_color_indicators();
    return 1;
}

// ESC lights the exit button and asks for the exit.
static int key_exit() {
    toggle_tool_highlight(exit_tool);
    return 0;
}

static const KeyAction key_actions[] = {
    {key_tab, key_swap_colors},
    {key_esc, key_exit},
};

int on_key(int character) {
    for (const KeyAction& k : key_actions) {
        if (k.character == character) return k.act();
    }
    return 1;
}

static int pointer_in(const ScreenRect& r) {
    return mouse_x >= r.x1 && mouse_x <= r.x2 && mouse_y >= r.y1 && mouse_y <= r.y2;
}

static void update_coordinates() {
    if (pointer_in(canvas_area)) {
        int x = canvas_dot_x(mouse_x), y = canvas_dot_y(mouse_y);
        if (x == loop.last_dot_x && y == loop.last_dot_y) return;
        show_cell_coordinates(x, y);
        loop.last_dot_x = x;
        loop.last_dot_y = y;
    } else if (loop.last_dot_x < char_side) {
        loop.last_dot_x = no_dot;
        text_cursor_to(coordinates_column, coordinates_row);
        text_print("%s", program_text(coordinates_blank));
    }
}

// The status line names the cell of an area under the pointer, from that
// area's texts, and is cleared once when the pointer leaves it; *last is the
// cell named, or none. A cell past the area's count holds nothing to name.
static void update_hover_text(const ScreenRect& area, int (*cell_at)(int, int),
                              const char* (*text_of)(int), int count, int none, int* last) {
    int n = pointer_in(area) ? cell_at(mouse_x, mouse_y) : count;
    if (n < count) {
        if (n == *last) return;
        show_status_line(text_of(n));
        *last = n;
    } else if (*last < none) {
        *last = none;
        clear_status_line();
    }
}

static const char* tool_hover_text(int tool) {
    return program_text(tool_table[tool].hover);
}
static const char* char_name(int slot) {
    return program_text(char_name_text(slot));
}

// The tool panel names its tools, the character selector its characters.
static void update_hover_texts() {
    update_hover_text(tool_area, tool_at, tool_hover_text, tool_count, no_tool,
                      &loop.last_hover_tool);
    update_hover_text(selector_area, selector_slot_at, char_name, char_slot_count, no_char,
                      &loop.last_hover_char);
}

// One input a pass: the left button, else the right, else one key (the keys
// typed meanwhile are dropped), else the window's close button, which asks
// as ESC does.
static void take_one_input() {
    if (left_button()) {
        loop.running = on_left_button();
    } else if (right_button()) {
        loop.running = on_right_button();
    } else if (int key = bios_key_peek()) {
        dos_key_flush();
        loop.running = on_key(key & 0xFF);
    } else if (close_button_take()) {
        loop.running = on_key(key_esc);
    }
}

// The exit question: a left click or Enter confirms; a right click or ESC
// goes back to editing with the exit button dark again.
static void confirm_exit() {
    int k = ask_question(program_text(ask_exit));
    if (right_button() || k == key_esc) {
        toggle_tool_highlight(exit_tool);
        loop.running = 1;
    }
    wait_buttons_released();
    clear_status_line();
}

// The save question: 1 when the editor may end, that is when the user
// declined the save or the file was written. A save that failed keeps the
// editor running, so that the work can be saved elsewhere: the exit button
// goes dark as after a refused exit, and the press that acknowledged the
// message is let go before the loop looks at the buttons again.
static int offer_save() {
    wait_buttons_released();
    int k = ask_question(program_text(ask_save));
    if (!left_button() && k != key_enter) return 1;
    if (backup_and_save()) return 1;
    end_file_operation();
    toggle_tool_highlight(exit_tool);
    return 0;
}

void main_loop() {
    loop = {1, no_dot, no_dot, no_tool, no_char};
    for (;;) {
        while (loop.running) {
            mouse_read();
            update_coordinates();
            update_hover_texts();
            take_one_input();
            if (!loop.running) confirm_exit();
        }
        if (offer_save()) break;
        // The messages took the status line: the hover texts come back.
        loop = {1, dot_unknown, dot_unknown, no_tool, no_char};
    }
}
