// Erase, colour replace and the colour mask, and the cancels of the replace
// and the copies: what each leaves in the undo state where the screen cannot
// show it.
#include <gtest/gtest.h>

#include "tool_fixture.h"

namespace {

using namespace tool_tests;

// Nothing is scribbled first, so the picture cannot show that the erase ran; only the snapshot
// taking the earlier one's place can.
TEST_F(Interactive, EraseOfAnEmptyCharacterStillTakesASnapshot) {
    earlier_snapshot();
    CharImage before = image(0);
    const Click yes[] = {{100, left_click, 20, 390}};
    run(erase_character, yes);
    expect_snapshot_of(0, before);
}

TEST_F(Interactive, EraseAnsweredNoChangesNothing) {
    earlier_snapshot();
    // Gives the character some content, so that an erase carried out in spite of the answer would
    // show in the comparison.
    scribble(0, 1);
    CharImage before = image(0);
    const Click no[] = {{100, right_click, stay, 0}};
    run(erase_character, no);
    EXPECT_TRUE(same(image(0), before));
    expect_earlier_snapshot_kept();
}

TEST_F(Interactive, ReplaceTakesItsSnapshotUnlessTheOldColourIsMasked) {
    struct Case {
        const char* name;
        int old_color, new_color;
        int masked;  // a colour to mask, or -1
        int takes_snapshot;
    };
    // Only a masked old colour stops the snapshot. The first two cases change no dot and still
    // take one, and a masked new colour does not hinder the replace: 5 becomes 9.
    const Case cases[] = {
        {"same colour", 5, 5, -1, 1},
        {"a colour no dot has", 0, 9, -1, 1},
        {"masked old colour", 5, 9, 5, 0},
        {"masked new colour", 5, 9, 9, 1},
    };
    for (const Case& c : cases) {
        // The framework calls this once per test, not per case, so each round starts afresh by
        // hand. The last case needs colour 5 unmasked again after the one before it.
        SetUp();
        earlier_snapshot();
        scribble(0, 2);
        // Turns every dot of colour 0 into colour 1, so that the second case really looks for a
        // colour that no dot has.
        for (int x = 0; x < 32; x++)
            for (int y = 0; y < 32; y++)
                if (char_dot(0, x, y) == 0) char_dot(0, x, y) = 1;
        if (c.masked >= 0) color_mask[c.masked] = 1;
        show_current();
        CharImage before = image(0);
        const Click picks[] = {{100, left_click, color_x(c.old_color), color_y(c.old_color)},
                               {300, left_click, color_x(c.new_color), color_y(c.new_color)}};
        run(replace_color, picks);
        if (c.takes_snapshot) {
            expect_snapshot_of(0, before);
        } else {
            expect_earlier_snapshot_kept();
        }
        // With 5 to 5 a snapshot is due but no dot may change; with 5 masked neither happens, and
        // every byte must stay as it was.
        int replaced = c.takes_snapshot && c.old_color != c.new_color;
        for (int i = 0; i < char_bytes; i++) {
            int expected = before.dots[i] == c.old_color && replaced ? c.new_color : before.dots[i];
            ASSERT_EQ(image(0).dots[i], expected) << c.name << " at byte " << i;
        }
        expect_screen_shows_current();
    }
}

TEST_F(Interactive, CancelsLeaveTheUndoStateAlone) {
    const Click at_once[] = {{100, right_click, stay, 0}};
    const Click at_second[] = {{100, left_click, color_x(1), color_y(1)},
                               {300, right_click, stay, 0}};
    // The clicks are held by pointer, which loses the array's length, so the count goes along for
    // run.
    struct Case {
        const char* name;
        void (*tool)();
        const Click* clicks;
        int count;
    };
    const Case cases[] = {
        {"replace, first colour", replace_color, at_once, 1},
        {"replace, second colour", replace_color, at_second, 2},
        {"copy character", copy_character, at_once, 1},
        {"copy region, start cell", copy_region, at_once, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        earlier_snapshot();
        scribble(0, 3);
        CharImage before = image(0);
        run(c.tool, c.clicks, c.count);
        EXPECT_TRUE(same(image(0), before)) << c.name;
        expect_earlier_snapshot_kept();
    }
}

TEST_F(Interactive, MaskToggleLeavesTheUndoStateAlone) {
    earlier_snapshot();
    // Colour 3 is clicked twice and ends unmasked, colour 12 once and stays masked; the right
    // click then leaves the tool.
    const Click clicks[] = {{100, left_click, color_x(3), color_y(3)},
                            {300, left_click, color_x(12), color_y(12)},
                            {500, left_click, color_x(3), color_y(3)},
                            {700, right_click, stay, 0}};
    run(toggle_color_masks, clicks);
    for (int k = 0; k < 16; k++) EXPECT_EQ(color_mask[k], k == 12) << "colour " << k;
    expect_earlier_snapshot_kept();
}

}  // namespace
