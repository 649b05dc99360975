// The tools' shared interaction and the tools of the first row, run on the
// machine model with a host that plays a plan of user actions in machine
// time while the program waits: pointer set-ups, Tab held, the click waits
// and their cancel, the preview markers, the masked commit, the undo
// snapshots, and the region fill against an independent flood fill.
#include "tools/tool_interaction.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <random>
#include <string>

#include "dispatch/editor_screen.h"
#include "display/text_layer.h"
#include "editor/pattern_store.h"
#include "editor/texts.h"
#include "editor_fixture.h"
#include "formats/sjis.h"
#include "input/mouse.h"
#include "machine/key_codes.h"
#include "machine/model.h"
#include "tools/canvas_dots.h"
#include "tools/grid_shapes.h"
#include "tools/tools.h"

namespace {

// Also the row stride of the buffers display_indices() fills: dot (x, y) is at y * W + x.
constexpr int W = 640;

// The plan: each step acts a number of milliseconds of machine time after
// the one before. A program still waiting long after the last step is
// stuck; the test ends instead of hanging.
struct Step {
    // Counted from the moment the step before acted, not from the start of the plan. A step that
    // ran late therefore pushes the later ones back instead of bunching them together.
    int after_ms;
    std::function<void()> act;
};
std::deque<Step> plan;
// When the front step of the plan falls due. Once the plan is empty it holds the time the last
// step acted, from which the stuck limit is counted.
int64_t step_due_ns;
struct Stuck {};

constexpr int64_t ms = 1'000'000;
// 20 seconds of machine time, not of real time.
constexpr int64_t stuck_after_ns = 20'000 * ms;

// Runs at a poll of the machine model and plays at most one step, so the program gets to see a
// press before the release that follows it. Stuck is thrown through the waiting tool's own frames
// and caught in run().
void plan_poll() {
    if (plan.empty()) {
        if (machine_clock.now_ns > step_due_ns + stuck_after_ns) throw Stuck{};
        return;
    }
    if (machine_clock.now_ns < step_due_ns) return;
    // Copied out first, because pop_front() destroys the step that holds the function.
    std::function<void()> act = plan.front().act;
    plan.pop_front();
    // Set before act() runs: a step that queued more through then() on an empty plan would
    // otherwise have its due time overwritten here.
    step_due_ns = machine_clock.now_ns + (plan.empty() ? 0 : plan.front().after_ms * ms);
    act();
}

// Screen dots at the middle of canvas cell (x, y).
int cell_mx(int x) {
    // Cells are 10 dots apart from x = 32, and a cell's first dot column lies outside its face.
    // Cell 3 has its face at 63 to 71 and its middle at 67.
    return 32 + 10 * x + 5;
}
int cell_my(int y) {
    return 20 + 10 * y + 5;
}

// The number of whole retrace periods since machine time 0, at 56.42 a second. The difference of
// two readings counts the retraces between them; five take about 89 ms.
int64_t retrace_index() {
    return machine_clock.now_ns * 5642 / 100'000'000'000;
}

class Tools : public EditorTest {
  protected:
    // The plan is emptied before the screen is set up. Steps left by a test whose tool ended early
    // may hold references to that test's locals, which are gone by now.
    void SetUp() override {
        EditorTest::SetUp();
        quiet_host_on_poll = plan_poll;
        plan.clear();
        // A free-hand stroke under way, which an undo snapshot ends.
        stroke_color = 5;
        set_up_editor_screen(0);
    }

    // Queues a step.
    static void then(int after_ms, std::function<void()> act) {
        // Only the first step of a plan is timed here, from the moment of queuing; plan_poll()
        // times each later one when its predecessor acts.
        if (plan.empty()) step_due_ns = machine_clock.now_ns + after_ms * ms;
        plan.push_back({after_ms, std::move(act)});
    }
    static void then_move(int after_ms, int x, int y) {
        // Captured by value, as the step runs after this helper has returned.
        then(after_ms, [=] { input_pointer_to(x, y); });
    }
    static void then_press(int after_ms, int button) {
        then(after_ms, [=] { input_button(button, 1); });
    }
    static void then_release(int after_ms, int button) {
        then(after_ms, [=] { input_button(button, 0); });
    }
    // A left-button drag from one cell to another on the canvas.
    static void then_drag(int x0, int y0, int x1, int y1) {
        // Four steps over 100 ms. then_drag(1, 1, 4, 3) moves to (47, 35), presses, moves to (77,
        // 55) and releases there.
        then_move(20, cell_mx(x0), cell_my(y0));
        then_press(20, 0);
        then_move(30, cell_mx(x1), cell_my(y1));
        then_release(30, 0);
    }
    static void then_right_click() {
        then_press(30, 1);
        then_release(30, 1);
    }
    // Runs a tool or a wait while the plan plays; fails when it never ends.
    template <typename F>
    static void run(F tool) {
        // FAIL() returns from run() alone, so the checks after the call in the test are still
        // made.
        try {
            tool();
        } catch (Stuck) {
            FAIL() << "the tool was still waiting " << plan.size() << " steps from the end";
        }
    }

    // Converts the whole screen for a single dot. That is fine for a handful of checks; a loop
    // over every cell should convert once and index the buffer itself. The buffer is static to
    // keep its 256,000 bytes off the stack.
    static int shown(int x, int y) {
        static uint8_t dots[W * 400];
        display_indices(dots);
        return dots[y * W + x];
    }
    // Row and column count from 1, row first, while text_cursor_to() takes the column first. The
    // length is in bytes, so a two-byte character counts as two.
    static std::string text_at(int row, int column, int length) {
        std::string s(reinterpret_cast<const char*>(&text_screen.chars[row - 1][column - 1]),
                      length);
        // A cell never written holds 0 and a cleared one may hold a space; both read as blank.
        for (char& c : s)
            if (c == 0) c = ' ';
        return s;
    }
    static bool status_line_blank() { return text_at(24, 14, 69) == std::string(69, ' '); }
    static bool pointer_released() {
        return mouse_driver.min_x == 0 && mouse_driver.min_y == 0 && mouse_driver.max_x == 639 &&
               mouse_driver.max_y == 399;
    }
    // Any slot may be filled, but the canvas is redrawn for the current character.
    static void fill_char(int slot, int color) {
        memset(pattern_set.char_images[slot].dots, color, char_bytes);
        redraw_canvas(current_char, current_char, 1);
    }
};

TEST_F(Tools, PointerSetUpsGlideThenConfine) {
    struct Case {
        int setup;
        int x, y;  // mouse_x, mouse_y afterwards
        int x1, y1, x2, y2;
    };
    // The confining boxes follow from the grids: 32 cells of 10 dots give 32 to 351, 8 colours of
    // 16 dots give 367 to 494, and 7 slots of 33 dots give 368 to 598. Each target lies one dot
    // inside the top left corner, and a release leaves the pointer where it was.
    const Case cases[] = {
        {setup_canvas, 33, 21, 32, 20, 351, 339},
        {setup_color_panel, 368, 244, 367, 243, 494, 274},
        {setup_char_selector, 369, 21, 368, 20, 598, 151},
        {setup_release, 600, 380, 0, 0, 639, 399},
    };
    for (const Case& c : cases) {
        // The range of the case before would otherwise keep the pointer from reaching (600, 380).
        mouse_set_range(0, 0, 639, 399);
        input_pointer_to(600, 380);
        mouse_read();
        apply_pointer_setup(c.setup);
        EXPECT_EQ(mouse_x, c.x) << "set-up " << c.setup;
        EXPECT_EQ(mouse_y, c.y) << "set-up " << c.setup;
        EXPECT_EQ(mouse_driver.min_x, c.x1) << "set-up " << c.setup;
        EXPECT_EQ(mouse_driver.min_y, c.y1) << "set-up " << c.setup;
        EXPECT_EQ(mouse_driver.max_x, c.x2) << "set-up " << c.setup;
        EXPECT_EQ(mouse_driver.max_y, c.y2) << "set-up " << c.setup;
        // The glide ends within one step of its target.
        EXPECT_LT(abs(mouse_driver.x - c.x), warp_speed) << "set-up " << c.setup;
        EXPECT_LT(abs(mouse_driver.y - c.y), warp_speed) << "set-up " << c.setup;
    }
}

TEST_F(Tools, TabHeldSwapsTheColoursOnceEveryFiveRetraces) {
    draw_color = 2;
    second_color = 9;
    // Drawing and polls take no time here, so the retraces counted are the
    // ones waited for.
    machine_clock.write_ns = 0;
    machine_clock.poll_ns = 0;
    int64_t before = retrace_index();
    // With Tab up the poll neither swaps nor waits for a retrace.
    poll_tab_swap();
    EXPECT_EQ(draw_color, 2);
    EXPECT_EQ(retrace_index(), before);

    input_key_hold(tab_key_group, tab_key_bit, 1);
    // A typed Tab in the buffer plays no part.
    input_key(key_tab);
    // Each poll with the key held makes one swap, so 9 is the drawing colour after the first and
    // third and 2 after the second.
    for (int swaps = 1; swaps <= 3; swaps++) {
        before = retrace_index();
        poll_tab_swap();
        EXPECT_EQ(draw_color, swaps % 2 ? 9 : 2);
        EXPECT_EQ(second_color, swaps % 2 ? 2 : 9);
        EXPECT_EQ(retrace_index() - before, 5);
        EXPECT_EQ(shown(520, 260), draw_color);
        EXPECT_EQ(shown(560, 270), second_color);
    }
    // The typed Tab is still in the buffer: the swap goes by the key's held state and consumes no
    // input.
    EXPECT_EQ(keyboard_bios.count, 1);
}

TEST_F(Tools, ALeftPressEndsTheWaitWithTheButtonStillDown) {
    then_move(10, cell_mx(12), cell_my(7));
    then(20, [] { EXPECT_EQ(text_at(23, 5, 11), "x: 12 y:  7"); });
    // No release is queued, so the wait has to end on the press itself.
    then_press(10, 0);
    int result = -1;
    run([&] { result = wait_tool_click(feedback_coordinates); });
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(left_button());
}

TEST_F(Tools, ARightPressCancelsAfterTheButtonsAreUp) {
    text_cursor_to(14, 24);
    // Gives the status line something to clear, so that the blank check at the end means
    // something.
    text_print("%s", "busy");
    // One key is typed before the press and one while the button is down. Both must be gone at the
    // end, so the buffer is emptied after the second arrives.
    input_key(key_word_of_char('a'));
    then_press(10, 1);
    then(10, [] { input_key(key_word_of_char('b')); });
    then_release(50, 1);
    int result = -1;
    int64_t start = machine_clock.now_ns;
    run([&] { result = wait_tool_click(feedback_none); });
    EXPECT_EQ(result, 0);
    // The press comes at 10 ms, the key at 20 and the release at 70, so a wait that returned on
    // the press would be too early.
    EXPECT_GE(machine_clock.now_ns - start, 70 * ms);
    EXPECT_FALSE(right_button());
    EXPECT_EQ(keyboard_bios.count, 0);
    EXPECT_TRUE(status_line_blank());
}

TEST_F(Tools, TheCharacterUnderThePointerIsNamedAsSoonAsTheWaitStarts) {
    text_cursor_to(14, 24);
    // These are 26 characters, the width checked below: the name and the blanks after it must
    // cover all of them.
    text_print("%s", "something else on the line");
    apply_pointer_setup(setup_char_selector);
    // Column (410 - 368) / 33 = 1 and row (60 - 20) / 33 = 1 give slot 1 * 7 + 1 = 8. The pointer
    // does not move during the wait, so the name cannot depend on a movement.
    input_pointer_to(410, 60);  // slot 8
    std::string name = program_text(char_name_text(8));
    int n = static_cast<int>(name.size());
    then(5, [&] {
        EXPECT_EQ(text_at(24, 14, n), name);
        EXPECT_EQ(text_at(24, 14 + n, 26 - n), std::string(26 - n, ' '));
    });
    then_press(5, 0);
    run([] { wait_tool_click(feedback_char_names); });
}

TEST_F(Tools, ThePanelsPickGridLiesOneDotUpAndLeft) {
    struct Case {
        int x, y, color;
    };
    // The colour is (y - 243) / 16 * 8 + (x - 367) / 16 in whole numbers. For (430, 265) that is 1
    // * 8 + 3 = 11.
    const Case cases[] = {
        {367, 243, 0},
        {382, 258, 0},
        // The last column and row of a colour's box as drawn pick the next.
        {383, 250, 1},
        {368, 259, 8},
        {479, 259, 15},
        {494, 274, 15},
        {430, 265, 11},
    };
    for (const Case& c : cases) {
        apply_pointer_setup(setup_color_panel);
        then_move(10, c.x, c.y);
        then_press(10, 0);
        then_release(30, 0);
        int color = -1, result = -1;
        run([&] { result = pick_panel_color(&color); });
        EXPECT_EQ(result, 1) << c.x << "," << c.y;
        EXPECT_EQ(color, c.color) << c.x << "," << c.y;
        // Unlike wait_tool_click(), the pick returns after the release.
        EXPECT_FALSE(left_button());
    }
    apply_pointer_setup(setup_color_panel);
    then_right_click();
    int color = -1, result = -1;
    run([&] { result = pick_panel_color(&color); });
    EXPECT_EQ(result, 0);
    // A cancelled pick leaves the caller's colour untouched.
    EXPECT_EQ(color, -1);
    EXPECT_TRUE(pointer_released());
}

TEST_F(Tools, PreviewMarkersShowWhetherTheDotHasTheColourAlready) {
    struct Case {
        int dot, color;
        int corner, outline, middle;  // face corner, outline, middle of the cell
    };
    // Where the dot already has the colour, a square of it would not show, so an outline sets it
    // off: 7 on colour 0, otherwise 0. Where the colours differ there is no outline, and its place
    // keeps the dot's colour.
    const Case cases[] = {
        {0, 0, 0, 7, 0},  // white outline on black
        {5, 5, 5, 0, 5},  // black outline on a colour
        {0, 5, 0, 0, 5},  // a square of the colour
        {12, 5, 12, 12, 5},
    };
    for (const Case& c : cases) {
        char_dot(0, 3, 4) = static_cast<uint8_t>(c.dot);
        redraw_canvas(0, 0, 1);
        // The mask plays no part in the preview.
        color_mask[c.dot] = color_mask[c.color] = 1;
        mark_preview_cell(3, 4, c.color);
        color_mask[c.dot] = color_mask[c.color] = 0;
        int left = 32 + 30, top = 20 + 40;
        EXPECT_EQ(shown(left + 1, top + 1), c.corner) << c.dot << " " << c.color;
        EXPECT_EQ(shown(left + 2, top + 2), c.outline) << c.dot << " " << c.color;
        EXPECT_EQ(shown(left + 8, top + 5), c.outline) << c.dot << " " << c.color;
        EXPECT_EQ(shown(left + 5, top + 5), c.middle) << c.dot << " " << c.color;
        // The square is 5 x 5, two dots in from the face's edges.
        EXPECT_EQ(shown(left + 3, top + 7), c.middle) << c.dot << " " << c.color;
        EXPECT_EQ(shown(left + 9, top + 9), c.corner) << c.dot << " " << c.color;
    }
}

TEST_F(Tools, EraseRepaintsOnlyTheRecordedCellsFromTheStore) {
    // A stored colour other than the background shows that erasing reads the store and does not
    // just blank the cells.
    char_dot(0, 2, 0) = 4;
    redraw_canvas(0, 0, 1);
    int count = grid_line(0, 0, 4, 0, raster_preview);
    // Marked directly and not through grid_line(), so it is not among the recorded cells and must
    // survive the erase.
    mark_preview_cell(9, 9, 7);
    erase_preview(count);
    for (int x = 0; x <= 4; x++)
        EXPECT_EQ(shown(cell_mx(x), cell_my(0)), char_dot(0, x, 0)) << "cell " << x;
    EXPECT_EQ(shown(cell_mx(9), cell_my(9)), 7);
}

TEST_F(Tools, ACommittedDotShowsInTheCanvasAndThumbnailUnlessItsColourIsMasked) {
    current_char = 9;
    redraw_canvas(9, 0, 1);
    draw_color = 6;
    // Stored after the redraw, so the screen still shows 0 here. The masked dot is then expected
    // to be 3 in the store and 0 on the screen, which proves that commit_dot() drew nothing for
    // it.
    char_dot(9, 1, 2) = 3;
    char_dot(9, 4, 5) = 8;
    color_mask[3] = 1;
    color_mask[6] = 1;  // the colour painted with does not matter
    commit_dot(1, 2);
    commit_dot(4, 5);
    EXPECT_EQ(char_dot(9, 1, 2), 3);
    EXPECT_EQ(shown(cell_mx(1), cell_my(2)), 0);
    // Slot 9 has its thumbnail in column 9 % 7 = 2 and row 9 / 7 = 1.
    EXPECT_EQ(shown(369 + 33 * 2 + 1, 21 + 33 + 2), 0);
    EXPECT_EQ(char_dot(9, 4, 5), 6);
    // Opposite corners of the cell's 9 x 9 face, so the whole face is repainted and not just its
    // middle.
    EXPECT_EQ(shown(33 + 40, 21 + 50), 6);
    EXPECT_EQ(shown(41 + 40, 29 + 50), 6);
    EXPECT_EQ(shown(369 + 33 * 2 + 4, 21 + 33 + 5), 6);

    take_undo_snapshot(9);
    EXPECT_EQ(undo_char, 9);
    EXPECT_EQ(stroke_color, -1);
    EXPECT_EQ(memcmp(undo_image().dots, pattern_set.char_images[9].dots, char_bytes), 0);
}

TEST_F(Tools, ARightButtonStartDrawsOneShapeAndReleasesThePointer) {
    char_dot(0, 20, 20) = 2;
    CharImage before = pattern_set.char_images[0];
    then_drag(1, 1, 4, 3);
    run([] { run_shape_tool(shape_filled_box, 1); });
    EXPECT_TRUE(plan.empty());
    // Takes in a margin of one cell around the box, to catch a shape drawn too large. Both corners
    // of the drag belong to the box.
    for (int y = 0; y <= 4; y++)
        for (int x = 0; x <= 5; x++) {
            int inside = x >= 1 && x <= 4 && y >= 1 && y <= 3;
            EXPECT_EQ(char_dot(0, x, y), inside ? 7 : 0) << x << "," << y;
            EXPECT_EQ(shown(cell_mx(x), cell_my(y)), inside ? 7 : 0) << x << "," << y;
        }
    EXPECT_EQ(undo_char, 0);
    EXPECT_EQ(memcmp(undo_image().dots, before.dots, char_bytes), 0);
    EXPECT_TRUE(status_line_blank());
    EXPECT_TRUE(pointer_released());
}

TEST_F(Tools, ALeftButtonStartDrawsUntilCancelledOneSnapshotAShape) {
    then_drag(0, 0, 5, 0);
    then(20, [] { EXPECT_EQ(text_at(24, 14, 8), sjis("始点は？")); });
    then_drag(0, 2, 5, 2);
    // Started with the left button the tool asks for the next start point after each shape, so the
    // plan has to cancel it.
    then_right_click();
    run([] { run_shape_tool(shape_line, 0); });
    EXPECT_TRUE(plan.empty());
    for (int x = 0; x <= 5; x++) {
        EXPECT_EQ(char_dot(0, x, 0), 7);
        EXPECT_EQ(char_dot(0, x, 2), 7);
        // Undo takes back only the last line.
        EXPECT_EQ(undo_image().dots[x * 32 + 0], 7);
        EXPECT_EQ(undo_image().dots[x * 32 + 2], 0);
    }
    EXPECT_TRUE(status_line_blank());
    EXPECT_TRUE(pointer_released());
}

TEST_F(Tools, MaskedDotsArePreviewedButNotPainted) {
    // One masked dot on the box's outline, one masked inside it, and on the outline a dot of an
    // unmasked colour.
    char_dot(0, 3, 1) = 3;
    char_dot(0, 2, 2) = 3;
    char_dot(0, 3, 3) = 4;
    redraw_canvas(0, 0, 1);
    color_mask[3] = 1;
    then_move(20, cell_mx(1), cell_my(1));
    then_press(20, 0);
    then_move(30, cell_mx(4), cell_my(3));
    // The preview is the outline and marks the masked dot on it.
    then(30, [] {
        EXPECT_EQ(shown(cell_mx(3), cell_my(1)), 7);
        EXPECT_EQ(shown(cell_mx(3) - 3, cell_my(1) - 3), 3);
        // An inside cell, which the outline preview leaves as it was.
        EXPECT_EQ(shown(cell_mx(2), cell_my(2)), 3);
    });
    // Nothing cancels a drag.
    then_press(10, 1);
    then_release(20, 1);
    then_release(30, 0);
    run([] { run_shape_tool(shape_filled_box, 1); });
    EXPECT_EQ(char_dot(0, 3, 1), 3);
    EXPECT_EQ(char_dot(0, 2, 2), 3);
    EXPECT_EQ(char_dot(0, 3, 2), 7);
    EXPECT_EQ(char_dot(0, 3, 3), 7);
    EXPECT_EQ(char_dot(0, 1, 1), 7);
    // The preview's mark is gone from the masked dot although nothing was painted there.
    EXPECT_EQ(shown(cell_mx(3), cell_my(1)), 3);
    EXPECT_EQ(shown(cell_mx(3) - 3, cell_my(1) - 3), 3);
    EXPECT_EQ(shown(cell_mx(3), cell_my(3)), 7);
}

TEST_F(Tools, AMaskedFillColourRefusesAndAMaskedTargetDoesNot) {
    struct Case {
        int masked;
        int filled;
    };
    const Case cases[] = {{5, 0}, {3, 1}};
    for (const Case& c : cases) {
        // Undoes the case before; the lone dot of colour 1 set next must stop the fill.
        fill_char(0, 3);
        char_dot(0, 31, 31) = 1;
        // No slot has this number, so a refused fill that took a snapshot would show.
        undo_char = -1;
        memset(color_mask, 0, sizeof color_mask);
        color_mask[c.masked] = 1;
        draw_color = 5;
        then_move(20, cell_mx(6), cell_my(6));
        then_press(20, 0);
        then_release(30, 0);
        run([] { run_fill_tool(0); });
        EXPECT_EQ(char_dot(0, 0, 0), c.filled ? 5 : 3) << "mask " << c.masked;
        EXPECT_EQ(char_dot(0, 30, 31), c.filled ? 5 : 3) << "mask " << c.masked;
        EXPECT_EQ(char_dot(0, 31, 31), 1) << "mask " << c.masked;
        // A refused fill takes no snapshot; a fill's snapshot is the
        // character as it was.
        EXPECT_EQ(undo_char, c.filled ? 0 : -1) << "mask " << c.masked;
        if (c.filled) {
            EXPECT_EQ(undo_image().dots[0], 3);
        }
        EXPECT_TRUE(status_line_blank());
        EXPECT_TRUE(pointer_released());
    }
}

// The region of the seed dot's colour, four-connected, found breadth first.
void flood(const CharImage& image, int x, int y, int f, CharImage* out) {
    *out = image;
    int t = image.dots[x * 32 + y];
    std::deque<std::pair<int, int>> queue = {{x, y}};
    // A dot is coloured as it is queued, so none is queued twice. This needs f to differ from the
    // seed's colour, or painted dots would keep matching and the queue would never empty. The
    // caller fills with 9 over colours 0 to 3.
    out->dots[x * 32 + y] = static_cast<uint8_t>(f);
    while (!queue.empty()) {
        auto [cx, cy] = queue.front();
        queue.pop_front();
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& s : steps) {
            int nx = cx + s[0], ny = cy + s[1];
            // Must come before the lookup: at ny = 32 the index would land on the next column's
            // first dot.
            if (nx < 0 || nx > 31 || ny < 0 || ny > 31) continue;
            if (out->dots[nx * 32 + ny] != t) continue;
            out->dots[nx * 32 + ny] = static_cast<uint8_t>(f);
            queue.push_back({nx, ny});
        }
    }
}

TEST_F(Tools, TheFillCoversTheFourConnectedRegionExactly) {
    // A fixed seed gives the same pictures on every run, so a failing trial number can be
    // repeated.
    std::mt19937 random(1995);
    for (int trial = 0; trial < 40; trial++) {
        // Few colours make large winding regions; combs and checks make many
        // seeds.
        int colors = 2 + trial % 3;
        for (int i = 0; i < char_bytes; i++) {
            int x = i / 32, y = i % 32;
            int v = static_cast<int>(random() % colors);
            // Even columns and one joining row are 0, and odd columns alternate. In trial 3 the
            // joining row is 28; dot (1, 2) is 1 and dot (1, 3) is 0.
            if (trial % 4 == 3) v = (x % 2 == 0 || y == 31 - trial % 8) ? 0 : (x + y) % 2;
            pattern_set.char_images[0].dots[i] = static_cast<uint8_t>(v);
        }
        redraw_canvas(0, 0, 1);
        int x = static_cast<int>(random() % 32), y = static_cast<int>(random() % 32);
        draw_color = 9;
        CharImage expected;
        // Worked out before the tool runs, since the tool changes the picture in the store.
        flood(pattern_set.char_images[0], x, y, 9, &expected);
        then_move(20, cell_mx(x), cell_my(y));
        then_press(20, 0);
        then_release(30, 0);
        run([] { run_fill_tool(0); });
        ASSERT_EQ(memcmp(pattern_set.char_images[0].dots, expected.dots, char_bytes), 0)
            << "trial " << trial;
        static uint8_t dots[W * 400];
        // One conversion serves all 1024 cells of the trial.
        display_indices(dots);
        for (int i = 0; i < char_bytes; i++)
            ASSERT_EQ(dots[cell_my(i % 32) * W + cell_mx(i / 32)], expected.dots[i]) << trial;
    }
}

}  // namespace
