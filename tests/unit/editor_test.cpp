// The editor screen, the direct-manipulation handlers and the key dispatch,
// run on the machine model without a host script: the pointer position is
// set in the store as the main loop's region test would leave it.
#include <gtest/gtest.h>

#include <cstring>

#include "dispatch/editor_screen.h"
#include "dispatch/main_loop.h"
#include "dispatch/tool_icons.h"
#include "display/planar.h"
#include "editor/handlers.h"
#include "editor/pattern_store.h"
#include "editor_fixture.h"
#include "input/mouse.h"
#include "machine/model.h"

namespace {

constexpr int W = 640, H = 400;

// Fixture for the editor's screen and handlers. The tests change the store, call a handler
// directly and compare dots read back from the display page with coordinates worked out by hand.
// The starting values come from reset_store, so the draw colour is 7, the second colour 0 and the
// current character 0 unless a test sets them.
class Editor : public EditorTest {
  protected:
    // Puts the pointer on a canvas dot, as the last region test leaves it.
    static void point_at_dot(int x, int y) {
        // A canvas cell is 10 dots wide with its grid line first, so the added 5 lands inside the
        // cell: dot (4, 4) gives (77, 65).
        mouse_x = static_cast<int16_t>(32 + 10 * x + 5);
        mouse_y = static_cast<int16_t>(20 + 10 * y + 5);
    }
    static void paint(int x, int y) {
        point_at_dot(x, y);
        paint_dot();
    }
    // The colour indices of the display page, as they are now.
    static const uint8_t* screen() {
        // One buffer serves all calls, so a pointer from an earlier call shows the newest picture.
        // A test that compares two moments must copy the first one.
        static uint8_t dots[W * H];
        display_indices(dots);
        return dots;
    }
    static int shown(int x, int y) { return screen()[y * W + x]; }
};

// The fresh screen drawn from the layout's numbers, independently of the
// program's own layout table.
struct Expected {
    uint8_t dots[W * H] = {};
    void box(int x1, int y1, int x2, int y2, int c) {
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++) dots[y * W + x] = static_cast<uint8_t>(c);
    }
    void frame(int x1, int y1, int x2, int y2, int c) {
        box(x1, y1, x2, y1, c);
        box(x1, y2, x2, y2, c);
        box(x1, y1, x1, y2, c);
        box(x2, y1, x2, y2, c);
    }
};

TEST_F(Editor, FreshScreenMatchesTheLayout) {
    // Slot 9 is column 2, row 1 of the seven-column selector. A current character away from the
    // corner shows a mix-up of row and column, and the far dot (31, 31) a canvas that stops short.
    current_char = 9;
    char_dot(9, 0, 0) = 5;
    char_dot(9, 31, 31) = 12;
    char_dot(9, 17, 3) = 15;
    char_dot(27, 2, 30) = 4;
    draw_color = 2;
    second_color = 13;
    pattern_set.palette[2][0] = 9;
    pattern_set.palette[2][1] = 15;
    pattern_set.palette[2][2] = 0;
    // Clears the writes made during start-up, so that the first page switch found further down
    // belongs to the drawing itself.
    port_log_clear();
    set_up_editor_screen(0);

    Expected e;
    // 32 cells of 10 dots and a closing line make 321 dots a side. The closing line at 352 or 340
    // counts as grid, so char_dot is not asked for index 32.
    for (int y = 20; y <= 340; y++) {
        for (int x = 32; x <= 352; x++) {
            bool grid = (x - 32) % 10 == 0 || (y - 20) % 10 == 0;
            e.dots[y * W + x] = grid ? 7 : char_dot(9, (x - 32) / 10, (y - 20) / 10);
        }
    }
    e.frame(367, 19, 600, 153, 7);
    // The current character's frame runs from (434, 53) to (467, 86), one dot outside its
    // thumbnail at 435..466 by 54..85.
    e.frame(368 + 33 * 2, 20 + 33, 401 + 33 * 2, 53 + 33, 7);
    for (int s = 0; s < 28; s++)
        for (int y = 0; y < 32; y++)
            for (int x = 0; x < 32; x++) {
                int px = 369 + 33 * (s % 7) + x, py = 21 + 33 * (s / 7) + y;
                e.dots[py * W + px] = char_dot(s, x, y);
            }
    // An icon row is two 16-bit words with the leftmost dot in the highest bit: column 17 is bit
    // 4000h of the second word.
    for (int t = 0; t < 16; t++)
        for (int r = 0; r < 32; r++)
            for (int c = 0; c < 32; c++)
                if (tool_icons[t].rows[r][c / 16] & (0x8000 >> (c % 16)))
                    e.dots[(168 + 33 * (t / 8) + r) * W + 368 + 33 * (t % 8) + c] = 7;
    e.frame(367, 243, 496, 276, 7);
    for (int k = 0; k < 16; k++) {
        int x = 368 + 16 * (k % 8), y = 244 + 16 * (k / 8);
        e.box(x, y, x + 15, y + 15, k);
    }
    e.frame(506, 243, 540, 276, 7);
    // This box is 33 dots wide but 32 high, unlike the square second-colour box below.
    e.box(507, 244, 539, 275, 2);
    e.frame(550, 259, 567, 276, 7);
    e.box(551, 260, 566, 275, 13);
    // The levels are those just put in palette entry 2, the draw colour. Level 9 lights positions
    // 0 to 8, and even level 15 leaves the last of the 16 positions dark.
    const int bar[3] = {2, 4, 1}, level[3] = {9, 15, 0};
    for (int i = 0; i < 3; i++)
        for (int k = 0; k < 16; k++)
            e.box(393 + 8 * k, 290 + 16 * i, 398 + 8 * k, 302 + 16 * i, k < level[i] ? bar[i] : 0);

    static uint8_t got[W * H];
    display_indices(got);
    int wrong = 0, first = -1;
    // The count goes up only on a mismatch, so the first wrong dot alone is kept for the message.
    for (int i = 0; i < W * H; i++) {
        if (got[i] != e.dots[i] && wrong++ == 0) first = i;
    }
    EXPECT_EQ(wrong, 0) << "first at (" << first % W << ", " << first / W
                        << "): " << int(got[first >= 0 ? first : 0]) << " for "
                        << int(e.dots[first >= 0 ? first : 0]);

    // Drawn on page 0 while page 1 was shown; page 1 was left empty.
    EXPECT_EQ(graphics_hw.display_page, 0);
    // Only the first write to the port counts; the later switch to page 0 must not replace it.
    int shown_before_drawing = -1;
    for (long i = 0; i < port_log.count; i++) {
        PortWrite w = port_log_at(i);
        if (w.port == 0xA4 && shown_before_drawing < 0) shown_before_drawing = w.value;
    }
    EXPECT_EQ(shown_before_drawing, 1);
    // 32000 bytes are 640 by 400 dots at eight dots a byte, in each of the four planes.
    for (int p = 0; p < 4; p++) {
        for (int b = 0; b < 32000; b++) ASSERT_EQ(graphics_hw.planes[1][p][b], 0);
    }
    // A DOS mouse driver shows the pointer while its count is not negative, so a hide without its
    // matching show would fail here.
    EXPECT_GE(mouse_driver.show_count, 0);
}

TEST_F(Editor, LevelBarsLightTheLevelsBelowTheValue) {
    set_up_editor_screen(0);
    struct Case {
        int r, g, b;
    };
    for (Case c : {Case{15, 0, 1}, Case{0, 14, 15}, Case{7, 7, 7}}) {
        // Entry 7 is the draw colour after the reset, the one whose levels the bars show.
        pattern_set.palette[7][0] = static_cast<int16_t>(c.r);
        pattern_set.palette[7][1] = static_cast<int16_t>(c.g);
        pattern_set.palette[7][2] = static_cast<int16_t>(c.b);
        draw_color_indicators();
        const int levels[3] = {c.r, c.g, c.b}, bar[3] = {2, 4, 1};
        const uint8_t* dots = screen();
        // Each sample lies inside its bar segment: for i = 0, k = 0 it is (395, 296) within
        // 393..398 by 290..302.
        for (int i = 0; i < 3; i++)
            for (int k = 0; k < 16; k++)
                EXPECT_EQ(dots[(296 + 16 * i) * W + 395 + 8 * k], k < levels[i] ? bar[i] : 0)
                    << "component " << i << " position " << k << " level " << levels[i];
    }
}

TEST_F(Editor, MaskCrossIsWhiteOnBlackBlackOnColourAndLeavesNoTrace) {
    set_up_editor_screen(0);
    draw_color = 0;
    second_color = 5;
    color_mask[0] = color_mask[5] = 1;
    draw_color_indicators();
    // Corners are packed as y * W + x and unpacked with / and % for the message. All four must be
    // lit, so both diagonals reach the ends of a box that is not square.
    for (int corner : {507 + 244 * W, 539 + 275 * W, 539 + 244 * W, 507 + 275 * W})
        EXPECT_EQ(screen()[corner], 7) << corner % W << "," << corner / W;
    // Off the diagonals the box keeps its own colour, here black; (560, 262) does the same for the
    // second box.
    EXPECT_EQ(shown(520, 250), 0);
    EXPECT_EQ(shown(551, 260), 0);
    EXPECT_EQ(shown(566, 260), 0);
    EXPECT_EQ(shown(560, 262), 5);

    color_mask[0] = color_mask[5] = 0;
    draw_color_indicators();
    // Fetched once for both loops, since every call to screen() converts the whole page.
    const uint8_t* dots = screen();
    for (int y = 244; y <= 275; y++)
        for (int x = 507; x <= 539; x++) ASSERT_EQ(dots[y * W + x], 0) << x << "," << y;
    for (int y = 260; y <= 275; y++)
        for (int x = 551; x <= 566; x++) ASSERT_EQ(dots[y * W + x], 5) << x << "," << y;
}

TEST_F(Editor, ToolHighlightInvertsTheButtonAndTwiceRestoresIt) {
    set_up_editor_screen(0);
    // The four corner buttons of the eight by two panel.
    for (int t : {0, 7, 8, 15}) {
        int x0 = 368 + 33 * (t % 8), y0 = 168 + 33 * (t / 8);
        static uint8_t before[W * H];
        // A real copy, because the next screen() call overwrites the shared buffer.
        memcpy(before, screen(), sizeof before);
        toggle_tool_highlight(t);
        const uint8_t* lit = screen();
        for (int y = y0; y < y0 + 32; y++)
            for (int x = x0; x < x0 + 32; x++)
                ASSERT_EQ(lit[y * W + x], before[y * W + x] ? 0 : 7) << t;
        EXPECT_EQ(lit[y0 * W + x0 + 32], 0) << "the gap beside the button stays dark";
        toggle_tool_highlight(t);
        EXPECT_EQ(memcmp(screen(), before, sizeof before), 0) << t;
    }
}

// Dot (4, 4) already has the draw colour 7, so both markers must keep the -1 they were reset to.
TEST_F(Editor, PaintingOverTheSameColourChangesNothingAndTakesNoCopy) {
    set_up_editor_screen(0);
    char_dot(0, 4, 4) = 7;
    paint(4, 4);
    EXPECT_EQ(undo_char, -1);
    EXPECT_EQ(stroke_color, -1);
}

TEST_F(Editor, PaintingSetsTheDotItsCellAndItsThumbnail) {
    set_up_editor_screen(0);
    current_char = 8;  // second row of the selector
    paint(31, 0);
    EXPECT_EQ(char_dot(8, 31, 0), 7);
    // The two opposite corners of the cell's face, which spans 343..351 by 21..29, show that it is
    // filled whole and not just at the pointer.
    EXPECT_EQ(shown(33 + 310, 21), 7);
    EXPECT_EQ(shown(41 + 310, 29), 7);
    EXPECT_EQ(shown(369 + 33 + 31, 21 + 33), 7);
    EXPECT_EQ(undo_char, 8);
    EXPECT_EQ(stroke_color, 7);
}

TEST_F(Editor, MaskedColourIsNotPaintedOver) {
    // Odd dots get the masked colour 3 and even ones the free colour 5, before the screen is drawn
    // so that the canvas starts with them.
    for (int x = 0; x < 6; x++) char_dot(0, x, 2) = x % 2 ? 3 : 5;
    set_up_editor_screen(0);
    color_mask[3] = 1;
    for (int x = 0; x < 6; x++) paint(x, 2);
    for (int x = 0; x < 6; x++) EXPECT_EQ(char_dot(0, x, 2), x % 2 ? 3 : 7) << x;
    EXPECT_EQ(shown(33 + 10, 41), 3);
    EXPECT_EQ(shown(33, 41), 7);
}

TEST_F(Editor, StrokesOfOneColourShareOneUndoCopy) {
    set_up_editor_screen(0);
    CharImage before = pattern_set.char_images[0];
    paint(1, 1);
    paint(2, 1);
    paint(9, 9);  // a second stroke in the same colour, after a release
    // After three paints the copy still holds the image from before the first, so one undo takes
    // back both strokes.
    EXPECT_EQ(memcmp(&undo_image(), &before, sizeof before), 0);
    EXPECT_EQ(undo_char, 0);

    CharImage after_white = pattern_set.char_images[0];
    draw_color = 2;
    paint(5, 5);
    paint(6, 5);
    EXPECT_EQ(memcmp(&undo_image(), &after_white, sizeof after_white), 0)
        << "the undo copy of a new colour takes back only that colour's dots";
    EXPECT_EQ(stroke_color, 2);
}

TEST_F(Editor, SelectingACharacterEndsTheStrokeButKeepsItsUndo) {
    set_up_editor_screen(0);
    paint(1, 1);
    // The top left dot of the thumbnail in column 3, row 2: slot 2 * 7 + 3 = 17.
    mouse_x = 369 + 33 * 3;
    mouse_y = 21 + 33 * 2;
    select_char();
    EXPECT_EQ(current_char, 17);
    EXPECT_EQ(stroke_color, -1);
    EXPECT_EQ(undo_char, 0);

    // Painting the new character in the same colour takes a copy of it.
    char_dot(17, 0, 0) = 4;
    // Taken after the direct change to dot (0, 0), which the undo copy must therefore contain.
    CharImage before = pattern_set.char_images[17];
    paint(3, 3);
    EXPECT_EQ(undo_char, 17);
    EXPECT_EQ(memcmp(&undo_image(), &before, sizeof before), 0);
}

TEST_F(Editor, RefreshAfterALoadForgetsTheUndoAndKeepsTheWorkSlot) {
    set_up_editor_screen(0);
    current_char = 27;
    paint(0, 0);
    char_dot(27, 1, 0) = 9;  // held but not drawn: the refresh does not redraw slot 27
    char_dot(3, 0, 0) = 6;
    refresh_all();
    EXPECT_EQ(undo_char, -1);
    EXPECT_EQ(stroke_color, -1);
    EXPECT_EQ(shown(369 + 33 * 3, 21), 6);
    // Dot (1, 0) of slot 27's thumbnail: the 9 is in the store, yet the selector still shows the
    // old 0.
    EXPECT_EQ(shown(369 + 33 * 6 + 1, 21 + 99), 0);
    EXPECT_EQ(shown(43, 21), 9) << "the canvas is repainted whole";
}

TEST_F(Editor, SelectingRepaintsOnlyTheDotsThatDiffer) {
    set_up_editor_screen(0);
    auto select_slot = [](int n) {
        mouse_x = static_cast<int16_t>(368 + 33 * (n % 7) + 10);
        mouse_y = static_cast<int16_t>(20 + 33 * (n / 7) + 10);
        select_char();
    };
    EXPECT_EQ(plane_writes([&] { select_slot(0); }), 0) << "the current character";
    // Slots 0 and 1 are both empty, so this count is the cost of moving the selection alone and
    // serves as the base for the sum below.
    long frames_only = plane_writes([&] { select_slot(1); });
    EXPECT_GT(frames_only, 0);
    EXPECT_LT(frames_only, 300) << "an identical character moves only the frames";

    char_dot(2, 0, 0) = 4;
    char_dot(2, 20, 31) = 9;
    // Measures what filling two cell faces costs, those of dots (0, 0) and (20, 31), the only ones
    // in which character 2 differs from character 1.
    long faces = plane_writes([] {
        fill_box(33, 21, 41, 29, 4);
        fill_box(233, 331, 241, 339, 9);
    });
    EXPECT_EQ(plane_writes([&] { select_slot(2); }), frames_only + faces);
    EXPECT_EQ(shown(35, 25), 4);
    EXPECT_EQ(plane_writes([] { redraw_canvas(2, 2, 0); }), 0);
}

TEST_F(Editor, ColoursAreChosenFromThePanelAndPickedFromTheCanvas) {
    set_up_editor_screen(0);
    // Column 3 of row 1, so colour 8 + 3 = 11. The argument 1 sets the second colour and 0 the
    // draw colour.
    mouse_x = 368 + 16 * 3 + 15;
    mouse_y = 244 + 16 + 15;  // the gap-free panel: colour 11 at its far corner
    select_color(1);
    EXPECT_EQ(second_color, 11);
    EXPECT_EQ(draw_color, 7);
    EXPECT_EQ(shown(560, 270), 11);
    mouse_x = 368;
    mouse_y = 244;
    select_color(0);
    EXPECT_EQ(draw_color, 0);

    char_dot(0, 12, 30) = 5;
    point_at_dot(12, 30);
    pick_color();
    EXPECT_EQ(draw_color, 5);
    EXPECT_EQ(second_color, 11);
    EXPECT_EQ(shown(520, 260), 5);
}

TEST_F(Editor, TabSwapsTheColoursAndEscAsksForTheExit) {
    set_up_editor_screen(0);
    second_color = 4;
    // A result of 1 keeps the program running, also for keys without a function; Esc gives 0.
    EXPECT_EQ(on_key(9), 1);
    EXPECT_EQ(draw_color, 4);
    EXPECT_EQ(second_color, 7);
    EXPECT_EQ(shown(520, 260), 4);
    EXPECT_EQ(shown(560, 270), 7);
    EXPECT_EQ(on_key('a'), 1);
    EXPECT_EQ(on_key(13), 1);
    EXPECT_EQ(draw_color, 4);

    int x0 = 368 + 33 * 7, y0 = 168 + 33;
    // Read before the key, so that the check holds whether or not the icon has a dot in this
    // corner.
    int corner = shown(x0, y0);
    EXPECT_EQ(on_key(27), 0);
    EXPECT_EQ(shown(x0, y0), corner ? 0 : 7) << "the exit button lights up";
}

TEST_F(Editor, TheExitToolAsksForTheExitAndStaysLit) {
    // The exit button covers 599..630 by 201..232. The click at (631, 233) is one dot past it both
    // ways, but dividing by the pitch of 33 still gives column 7, row 1.
    set_up_editor_screen(0);
    int corner = shown(368 + 33 * 7, 168 + 33);
    // The far corner of the panel, past the last button, still counts as it.
    EXPECT_EQ(run_tool(631, 233, 1), 0);
    EXPECT_EQ(shown(368 + 33 * 7, 168 + 33), corner ? 0 : 7);
}

}  // namespace
