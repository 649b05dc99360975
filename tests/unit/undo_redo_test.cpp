// The one-level undo: what it exchanges and what it repaints.
#include <gtest/gtest.h>

#include "tool_fixture.h"

namespace {

using namespace tool_tests;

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
    show_current();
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
    show_current();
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
