// The editor screen's regions, derived from their tables, lie where the
// screen has always had them.
#include "editor/regions.h"

#include <gtest/gtest.h>

#include "dispatch/tool_table.h"

namespace {

TEST(Regions, EachLiesWhereTheScreenHasAlwaysHadIt) {
    // The expected corners are plain numbers, not worked out from the tables, so a slip in a table
    // or in its arithmetic cannot move both sides together.
    struct Case {
        const char* name;
        // Both corners belong to the rectangle: the R row ends at y 307 and the G row starts at
        // 308.
        ScreenRect derived, expected;
    };
    // The helpers that take an index are tried near the far end, where a wrong pitch adds up.
    // Canvas face 31 starts at 32 + 31 * 10 + 1 = 343.
    const Case cases[] = {
        {"canvas", canvas_area, {32, 20, 351, 339}},
        {"canvas outline", canvas_outline, {32, 20, 352, 340}},
        {"character selector", selector_area, {368, 20, 598, 151}},
        {"selector outline", selector_outline, {367, 19, 600, 153}},
        {"tool panel", tool_area, {368, 168, 631, 233}},
        {"colour panel", color_area, {368, 244, 495, 275}},
        {"colour panel outline", color_outline, {367, 243, 496, 276}},
        {"the tools' colour grid", color_pick_area, {367, 243, 494, 274}},
        {"left swatch", draw_swatch, {507, 244, 539, 275}},
        {"left swatch outline", draw_swatch_outline, {506, 243, 540, 276}},
        {"right swatch", second_swatch, {551, 260, 566, 275}},
        {"right swatch outline", second_swatch_outline, {550, 259, 567, 276}},
        {"level bars", slider_area, {384, 292, 511, 339}},
        {"R row", slider_rows[0], {384, 292, 511, 307}},
        {"G row", slider_rows[1], {384, 308, 511, 323}},
        {"B row", slider_rows[2], {384, 324, 511, 339}},
        {"R box 0", level_box_of(0, 0), {393, 290, 398, 302}},
        {"B box 15", level_box_of(2, 15), {513, 322, 518, 334}},
        {"canvas face 31 31", canvas_face_of(31, 31), {343, 331, 351, 339}},
        {"frame of character 27", selector_frame_of(27), {566, 119, 599, 152}},
    };
    // EXPECT lets the loop go on, so one run names every region that moved.
    for (const Case& c : cases) {
        EXPECT_EQ(c.derived.x1, c.expected.x1) << c.name;
        EXPECT_EQ(c.derived.y1, c.expected.y1) << c.name;
        EXPECT_EQ(c.derived.x2, c.expected.x2) << c.name;
        EXPECT_EQ(c.derived.y2, c.expected.y2) << c.name;
    }
    // The last cell pins the layout: two rows of eight at a pitch of 33 give 368 + 7 * 33 = 599
    // and 168 + 33 = 201.
    EXPECT_EQ(tool_count, 16);
    EXPECT_EQ(tool_cell_x(15), 599);
    EXPECT_EQ(tool_cell_y(15), 201);
}

}  // namespace
