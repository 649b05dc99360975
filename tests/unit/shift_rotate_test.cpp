// The one-dot shifts and the quarter turns: where a dot goes, and how a run
// of them shares one undo snapshot.
#include <gtest/gtest.h>

#include "tool_fixture.h"

namespace {

using namespace tool_tests;

// Where the dot that ends at (x, y) came from, for each tool and button.
struct Move {
    const char* name;
    void (*tool)(int);
    // Chooses the direction: the same tool moves one way for left and the opposite way for right.
    int button;
    // Both lookups take both coordinates because a quarter turn makes the source column depend on
    // the destination row.
    int (*from_x)(int x, int y);
    int (*from_y)(int x, int y);
};
// Adding 31 steps back by one without going negative: for y = 0 it gives 31, where (0 - 1) % 32
// would be -1 in C++. For the clockwise turn, the dot ending at 31, 0 came from 0, 31 - 31, the
// top left corner.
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
        // The tool changes the character in place, so the source dots must be copied first.
        CharImage before = image(0);
        // Ends the run that the previous move began, so each move starts afresh.
        stroke_color = -1;
        m.tool(m.button);
        // The saved dots are stored column by column, so the index is x * 32 + y.
        for (int x = 0; x < 32; x++)
            for (int y = 0; y < 32; y++)
                ASSERT_EQ(char_dot(0, x, y), before.dots[m.from_x(x, y) * 32 + m.from_y(x, y)])
                    << m.name << " at " << x << "," << y;
        expect_screen_shows_current();
    }
}

TEST_F(Tools2, TheCornerDotGoesWhereTheTurnTakesIt) {
    char_dot(0, 0, 0) = 9;
    rotate_quarter(left);
    EXPECT_EQ(char_dot(0, 0, 31), 9);
    EXPECT_EQ(char_dot(0, 0, 0), 0);
    // Removes the turned dot, so that the second turn starts with a single dot again.
    char_dot(0, 0, 31) = 0;
    char_dot(0, 0, 0) = 9;
    rotate_quarter(right);
    EXPECT_EQ(char_dot(0, 31, 0), 9);
    EXPECT_EQ(char_dot(0, 0, 0), 0);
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
    // Each cycle ends where it began, so one start image serves for all of them.
    for (const Cycle& c : cycles) {
        for (int i = 0; i < c.times; i++) c.tool(c.button);
        EXPECT_TRUE(same(image(0), start)) << c.name;
        // The extra step and its reversal are for the shifts; the opposite turns are paired after
        // the loop.
        if (c.times < 32) continue;
        c.tool(c.button);
        EXPECT_FALSE(same(image(0), start)) << c.name << " plus one";
        // Swaps left and right, which relies on the two being 0 and 1.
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
    // 16 lies outside the colours 0..15, so a run of moves cannot be taken for a stroke in some
    // colour.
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
    // Picks a colour that differs from the dot's present one, so the paint really changes the
    // image.
    draw_color = char_dot(0, 10, 10) == 7 ? 8 : 7;
    paint(10, 10);
    CharImage painted = image(0);
    shift_vertical(right);
    undo_redo();
    EXPECT_TRUE(same(image(0), painted)) << "undo takes back only the second shift";
}

}  // namespace
