// The whole-character and the region copy: the mask, and the snapshot of
// the target.
#include <gtest/gtest.h>

#include "tool_fixture.h"

namespace {

using namespace tool_tests;

TEST_F(Interactive, CharacterCopyIgnoresTheMaskAndSnapshotsTheTarget) {
    scribble(0, 4);
    scribble(27, 5);
    CharImage old_work_slot = image(27);
    memset(color_mask, 1, sizeof color_mask);
    const Click onto_work_slot[] = {{100, left_click, slot_x(27), slot_y(27)}};
    run(copy_character, onto_work_slot);
    EXPECT_TRUE(same(image(27), image(0)));
    expect_snapshot_of(27, old_work_slot);
    EXPECT_EQ(current_char, 0);

    // Onto the current slot: nothing changes, but the snapshot is taken.
    earlier_snapshot();
    CharImage current = image(0);
    const Click onto_itself[] = {{100, left_click, slot_x(0), slot_y(0)}};
    run(copy_character, onto_itself);
    EXPECT_TRUE(same(image(0), current));
    expect_snapshot_of(0, current);
}

TEST_F(Interactive, OneCellRegionCopySparesAMaskedTarget) {
    // The source is pressed and released in cell (1, 1), of colour 2.
    char_dot(0, 1, 1) = 2;
    char_dot(0, 9, 9) = 3;
    color_mask[3] = 1;
    show_current();
    struct Case {
        int tx, ty;
        int expected;
    };
    const Case cases[] = {{5, 5, 2}, {9, 9, 3}};
    for (const Case& c : cases) {
        earlier_snapshot();
        CharImage before = image(0);
        const Click source_and_target[] = {{100, left_click, 47, 35},
                                           {300, left_click, 37 + 10 * c.tx, 25 + 10 * c.ty}};
        run(copy_region, source_and_target);
        EXPECT_EQ(char_dot(0, c.tx, c.ty), c.expected) << c.tx << "," << c.ty;
        int changed = 0;
        for (int i = 0; i < char_bytes; i++) changed += image(0).dots[i] != before.dots[i];
        EXPECT_EQ(changed, c.expected == 2 ? 1 : 0);
        expect_snapshot_of(0, before);
        expect_screen_shows_current();
    }
}

}  // namespace
