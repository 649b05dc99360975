// The one-dot shifts, the quarter turns and the one-level undo, run on the
// machine model against the pattern store: where a dot goes, how a run of
// them shares one snapshot, and what undo exchanges and repaints.
#include <gtest/gtest.h>

#include <cstring>

#include "display/planar.h"
#include "editor/editor_screen.h"
#include "editor/handlers.h"
#include "editor/pattern_store.h"
#include "editor/regions.h"
#include "input/mouse.h"
#include "platform/host.h"
#include "platform/model.h"
#include "tools/tools.h"

namespace {

constexpr int W = 640;
enum { left = 0, right = 1 };

class Tools2 : public ::testing::Test {
  protected:
    void SetUp() override {
        machine_reset();
        memcpy(pattern_set.palette, default_palette, sizeof pattern_set.palette);
        memset(pattern_set.char_images, 0, sizeof pattern_set.char_images);
        current_char = 0;
        draw_color = 7;
        second_color = 0;
        undo_char = -1;
        stroke_color = -1;
        memset(color_mask, 0, sizeof color_mask);
        check_mouse_driver();
        set_up_editor_screen(0);
    }
    // A picture with no symmetry: every dot its own mix of x and y.
    static void scribble(int slot, int seed) {
        for (int x = 0; x < 32; x++)
            for (int y = 0; y < 32; y++)
                char_dot(slot, x, y) = static_cast<uint8_t>((x * 7 + y * 3 + x * y + seed) % 16);
    }
    static CharImage image(int slot) { return pattern_set.char_images[slot]; }
    static bool same(const CharImage& a, const CharImage& b) {
        return memcmp(a.dots, b.dots, char_bytes) == 0;
    }
    template <typename F>
    long plane_writes(F action) {
        machine_clock.write_ns = 1;
        machine_clock.poll_ns = 0;
        int64_t start = machine_clock.now_ns;
        action();
        return static_cast<long>(machine_clock.now_ns - start);
    }
    static void paint(int x, int y) {
        mouse_x = static_cast<int16_t>(37 + 10 * x);
        mouse_y = static_cast<int16_t>(25 + 10 * y);
        paint_dot();
    }
    // Every canvas face and thumbnail dot of the current character agrees
    // with the store.
    static void expect_screen_shows_current() {
        static uint8_t dots[W * 400];
        display_indices(dots);
        for (int x = 0; x < 32; x++)
            for (int y = 0; y < 32; y++) {
                int v = char_dot(current_char, x, y);
                ASSERT_EQ(dots[(25 + 10 * y) * W + 37 + 10 * x], v) << x << "," << y;
                int tx = 369 + 33 * (current_char % 7) + x, ty = 21 + 33 * (current_char / 7) + y;
                ASSERT_EQ(dots[ty * W + tx], v) << x << "," << y;
            }
    }
};

// Where the dot that ends at (x, y) came from, for each tool and button.
struct Move {
    const char* name;
    void (*tool)(int);
    int button;
    int (*from_x)(int x, int y);
    int (*from_y)(int x, int y);
};
const Move moves[] = {
    {"up", shift_vertical, left, [](int x, int) { return x; },
     [](int, int y) { return (y + 1) % 32; }},
    {"down", shift_vertical, right, [](int x, int) { return x; },
     [](int, int y) { return (y + 31) % 32; }},
    {"left", shift_horizontal, left, [](int x, int) { return (x + 1) % 32; },
     [](int, int y) { return y; }},
    {"right", shift_horizontal, right, [](int x, int) { return (x + 31) % 32; },
     [](int, int y) { return y; }},
    {"counter-clockwise", rotate_quarter, left, [](int, int y) { return 31 - y; },
     [](int x, int) { return x; }},
    {"clockwise", rotate_quarter, right, [](int, int y) { return y; },
     [](int x, int) { return 31 - x; }},
};

TEST_F(Tools2, EachMoveTakesEveryDotFromItsPlaceAndShowsIt) {
    // Masked colours move like the others.
    color_mask[3] = 1;
    color_mask[0] = 1;
    for (const Move& m : moves) {
        scribble(0, 5);
        CharImage before = image(0);
        stroke_color = -1;
        m.tool(m.button);
        for (int x = 0; x < 32; x++)
            for (int y = 0; y < 32; y++)
                ASSERT_EQ(char_dot(0, x, y), before.dots[m.from_x(x, y) * 32 + m.from_y(x, y)])
                    << m.name << " at " << x << "," << y;
        expect_screen_shows_current();
    }
}

TEST_F(Tools2, TheCornerDotGoesWhereTheTurnTakesIt) {
    rotate_quarter(left);
    char_dot(0, 0, 0) = 9;
    rotate_quarter(left);
    EXPECT_EQ(char_dot(0, 0, 31), 9);
    char_dot(0, 0, 31) = 0;
    char_dot(0, 0, 0) = 9;
    rotate_quarter(right);
    EXPECT_EQ(char_dot(0, 31, 0), 9);
}

TEST_F(Tools2, FullCyclesAndOppositePairsGiveBackTheStart) {
    struct Cycle {
        const char* name;
        void (*tool)(int);
        int button;
        int times;
    };
    const Cycle cycles[] = {
        {"32 up", shift_vertical, left, 32},       {"32 down", shift_vertical, right, 32},
        {"32 left", shift_horizontal, left, 32},   {"32 right", shift_horizontal, right, 32},
        {"4 left turns", rotate_quarter, left, 4}, {"4 right turns", rotate_quarter, right, 4},
    };
    scribble(0, 1);
    CharImage start = image(0);
    for (const Cycle& c : cycles) {
        for (int i = 0; i < c.times; i++) c.tool(c.button);
        EXPECT_TRUE(same(image(0), start)) << c.name;
        if (c.times < 32) continue;
        c.tool(c.button);
        EXPECT_FALSE(same(image(0), start)) << c.name << " plus one";
        c.tool(1 - c.button);
        EXPECT_TRUE(same(image(0), start)) << c.name << " and back";
    }
    rotate_quarter(left);
    rotate_quarter(right);
    EXPECT_TRUE(same(image(0), start)) << "turn and turn back";
}

TEST_F(Tools2, ARunOfShiftsAndTurnsIsOneUndoStep) {
    current_char = 4;
    scribble(4, 2);
    CharImage start = image(4);
    shift_vertical(left);
    rotate_quarter(right);
    shift_horizontal(right);
    shift_horizontal(right);
    rotate_quarter(left);
    EXPECT_EQ(stroke_color, 16);
    EXPECT_EQ(undo_char, 4);
    CharImage moved = image(4);
    ASSERT_FALSE(same(moved, start));

    undo_redo();
    EXPECT_TRUE(same(image(4), start));
    EXPECT_EQ(stroke_color, -1);
    expect_screen_shows_current();
    undo_redo();
    EXPECT_TRUE(same(image(4), moved)) << "the second undo redoes the whole run";
    expect_screen_shows_current();
}

TEST_F(Tools2, AFreeHandDotBetweenTwoShiftsSplitsTheRun) {
    scribble(0, 3);
    shift_vertical(right);
    draw_color = char_dot(0, 10, 10) == 7 ? 8 : 7;
    paint(10, 10);
    CharImage painted = image(0);
    shift_vertical(right);
    undo_redo();
    EXPECT_TRUE(same(image(0), painted)) << "undo takes back only the second shift";
}

TEST_F(Tools2, UndoWithNothingToUndoDoesNothing) {
    scribble(0, 4);
    CharImage start = image(0);
    stroke_color = 5;
    EXPECT_EQ(plane_writes([] { undo_redo(); }), 0);
    EXPECT_TRUE(same(image(0), start));
    EXPECT_EQ(stroke_color, 5);

    // After a load the snapshot of before the load is out of reach.
    shift_vertical(left);
    refresh_all();
    CharImage loaded = image(0);
    undo_redo();
    EXPECT_TRUE(same(image(0), loaded));
}

TEST_F(Tools2, UndoRepaintsOnlyTheCellsThatChanged) {
    scribble(0, 6);
    redraw_canvas(0, 0, 1);
    draw_thumbnail(0);
    draw_color = char_dot(0, 3, 4) == 7 ? 8 : 7;
    paint(3, 4);
    ScreenRect face = canvas_face_of(3, 4);
    long one_face = plane_writes([&] { fill_box(face.x1, face.y1, face.x2, face.y2, 1); });
    fill_box(face.x1, face.y1, face.x2, face.y2, char_dot(0, 3, 4));
    long thumbnail = plane_writes([] { draw_thumbnail(0); });
    EXPECT_EQ(plane_writes([] { undo_redo(); }), one_face + thumbnail);
    expect_screen_shows_current();
}

TEST_F(Tools2, UndoOfAnotherSlotChangesOnlyItsThumbnail) {
    scribble(0, 7);
    scribble(5, 8);
    redraw_canvas(0, 0, 1);
    draw_thumbnail(0);
    draw_thumbnail(5);
    CharImage before = image(5);
    // What a whole-character copy of slot 0 onto slot 5 leaves behind.
    undo_char = 5;
    undo_image() = image(5);
    pattern_set.char_images[5] = image(0);
    draw_thumbnail(5);
    stroke_color = -1;

    long thumbnail = plane_writes([] { draw_thumbnail(5); });
    EXPECT_EQ(plane_writes([] { undo_redo(); }), thumbnail);
    EXPECT_TRUE(same(image(5), before));
    static uint8_t dots[W * 400];
    display_indices(dots);
    for (int x = 0; x < 32; x++)
        for (int y = 0; y < 32; y++)
            ASSERT_EQ(dots[(21 + y) * W + 369 + 33 * 5 + x], before.dots[x * 32 + y]);
    expect_screen_shows_current();
}

TEST_F(Tools2, StrokesInTwoColoursUndoOnlyTheSecond) {
    paint(1, 1);
    paint(2, 1);
    CharImage first = image(0);
    draw_color = 2;
    paint(3, 1);
    paint(4, 1);
    undo_redo();
    EXPECT_TRUE(same(image(0), first));
    // A stroke in the colour of the stroke before the undo starts afresh.
    draw_color = 2;
    paint(5, 1);
    undo_redo();
    EXPECT_TRUE(same(image(0), first));
}

}  // namespace
