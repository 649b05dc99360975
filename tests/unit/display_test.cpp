// The drawing primitives on the four planes, the palette registers, the two
// pages, the text colours and the frame as the host is shown it.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "display/pages.h"
#include "display/planar.h"
#include "display/text_layer.h"
#include "formats/sjis.h"
#include "kit/kit.h"
#include "machine/glyphs.h"
#include "machine_fixture.h"

namespace {

using Dot = std::pair<int, int>;
using Bytes = std::vector<std::pair<int, int>>;  // offset, value

// The order is that of the colour bits: bit 0 of a colour goes to plane 0, blue, and bit 3 to
// plane 3, intensity. Colour 9 is therefore blue with intensity, and the enumerators serve
// directly as plane indices into graphics_hw.planes.
enum { blue_plane, red_plane, green_plane, intensity_plane };

// Fixture for tests that draw, then look at the result at three levels: raw plane bytes
// (set_bytes), colours read back with get_dot (dots_of), and the composed frame. Simulated time
// serves as a count of the plane writes a primitive made.
class Display : public MachineTest {
  protected:
    void SetUp() override {
        MachineTest::SetUp();
        // In sixteen-colour mode get_dot counts the intensity plane as well; without it a dot of
        // colour 9 would read back as 1 and dots_of(9) would find none.
        color_mode_16 = 1;
    }

    // The bytes of one plane of a page that are not 0.
    static Bytes set_bytes(int page, int plane) {
        // Offsets come out ascending, and the tests compare whole vectors, so expected lists must
        // be in the same order.
        Bytes bytes;
        for (int i = 0; i < plane_bytes; i++) {
            if (graphics_hw.planes[page][plane][i])
                bytes.push_back({i, graphics_hw.planes[page][plane][i]});
        }
        return bytes;
    }

    // The dots of a colour on the draw page.
    static std::set<Dot> dots_of(int color) {
        // Reads through get_dot, so the result depends on the colour mode as well as on the draw
        // page.
        std::set<Dot> dots;
        for (int y = 0; y <= screen_last_y; y++) {
            for (int x = 0; x <= screen_last_x; x++) {
                if (get_dot(x, y) == color) dots.insert({x, y});
            }
        }
        return dots;
    }

    // Each plane_write costs the machine write_ns: the count of writes since.
    static long writes_since(int64_t start_ns) {
        // Holds only while nothing but plane writes moves the clock on; a retrace wait in between
        // would be counted as writes too.
        return static_cast<long>((machine_clock.now_ns - start_ns) / machine_clock.write_ns);
    }

    uint32_t frame[screen_width * screen_height];
    uint8_t indices[screen_width * screen_height];
};

TEST_F(Display, ADotSetsItsBitInThePlanesOfTheLowFourColourBits) {
    // Dot (9, 1) lies in byte 1 * 80 + 9 / 8 = 81 under mask 0x40. Filling the byte first shows
    // that a dot also clears its bit in the planes its colour lacks: 0xFF becomes 0xBF.
    for (int p = 0; p < plane_count; p++) graphics_hw.planes[0][p][81] = 0xFF;
    put_dot(9, 1, 18);  // 18 = 1 0010: only red counts
    EXPECT_EQ(graphics_hw.planes[0][red_plane][81], 0xFF);
    EXPECT_EQ(graphics_hw.planes[0][blue_plane][81], 0xBF);
    EXPECT_EQ(graphics_hw.planes[0][green_plane][81], 0xBF);
    EXPECT_EQ(graphics_hw.planes[0][intensity_plane][81], 0xBF);
    // One write serves all four planes, so the cost doesn't depend on the colour.
    EXPECT_EQ(writes_since(0), 1);
    EXPECT_EQ(get_dot(9, 1), 2);
}

TEST_F(Display, AnyCoordinateOffTheScreenDrawsNothingAtAll) {
    struct Call {
        const char* what;
        void (*draw)();
    };
    // A shape that leaves the screen is dropped whole, not clipped: the box from 600 to 640 has 40
    // valid columns and still draws none of them.
    const Call calls[] = {
        {"put_dot 640 0", [] { put_dot(640, 0, 15); }},
        {"put_dot -1 5", [] { put_dot(-1, 5, 15); }},
        {"put_dot 0 400", [] { put_dot(0, 400, 15); }},
        {"draw_hline to 640", [] { draw_hline(0, 0, 640, 15); }},
        {"draw_hline at y -1", [] { draw_hline(0, -1, 5, 15); }},
        {"draw_vline at x 640", [] { draw_vline(640, 0, 5, 15); }},
        {"draw_vline to 400", [] { draw_vline(5, 0, 400, 15); }},
        {"fill_box with a corner at 640", [] { fill_box(600, 0, 640, 10, 15); }},
        {"fill_box from -1", [] { fill_box(-1, 0, 5, 5, 15); }},
        {"draw_line to y -1", [] { draw_line(0, 0, 10, -1, 15); }},
        {"draw_line from x 640", [] { draw_line(640, 5, 0, 0, 15); }},
        {"draw_frame to 640", [] { draw_frame(0, 0, 640, 399, 15); }},
        {"draw_frame to 400", [] { draw_frame(0, 0, 639, 400, 15); }},
        {"plane_write past the planes", [] { plane_write(plane_bytes, 0xFF, 15); }},
        {"plane_write before them", [] { plane_write(-1, 0xFF, 15); }},
    };
    for (const Call& call : calls) {
        call.draw();
        for (int p = 0; p < plane_count; p++) EXPECT_TRUE(set_bytes(0, p).empty()) << call.what;
        // The clock catches what the planes can't show: a write that left the bytes at 0 would
        // still have cost time.
        EXPECT_EQ(machine_clock.now_ns, 0) << call.what;
    }
    // Off the screen the answer is -1, which can't be mistaken for colour 0.
    EXPECT_EQ(get_dot(640, 0), -1);
    EXPECT_EQ(get_dot(-1, 5), -1);
    EXPECT_EQ(get_dot(0, 400), -1);
}

TEST_F(Display, HorizontalRunsWriteWholeBytesAndMaskOnlyTheirEnds) {
    struct Case {
        int x1, y, x2;
        Bytes bytes;
    };
    Bytes last_line;
    for (int b = 0; b < plane_line_bytes; b++) last_line.push_back({399 * 80 + b, 0xFF});
    // The leftmost dot is the highest bit. Dots 3 to 5 give 0x10 + 0x08 + 0x04 = 0x1C, in either
    // order of the ends. Dots 6 to 17 of row 1 give 0x03 in byte 80, a full byte 81, and 0xC0 in
    // byte 82.
    const Case cases[] = {
        {3, 0, 5, {{0, 0x1C}}},
        {5, 0, 3, {{0, 0x1C}}},
        {7, 0, 8, {{0, 0x01}, {1, 0x80}}},
        {8, 2, 23, {{161, 0xFF}, {162, 0xFF}}},
        {6, 1, 17, {{80, 0x03}, {81, 0xFF}, {82, 0xC0}}},
        {639, 399, 0, last_line},
    };
    for (const Case& c : cases) {
        // Each case needs empty planes and a clock at 0, since the write count is taken from time
        // 0.
        machine_reset();
        draw_hline(c.x1, c.y, c.x2, 1);
        EXPECT_EQ(set_bytes(0, blue_plane), c.bytes) << c.x1 << " " << c.y << " " << c.x2;
        EXPECT_TRUE(set_bytes(0, red_plane).empty());
        // One plane_write a byte, the end bytes masked.
        EXPECT_EQ(writes_since(0), static_cast<long>(c.bytes.size()));
    }
}

TEST_F(Display, BoxesAreRunsFromTheTopRowDown) {
    fill_box(20, 3, 3, 4, 9);  // x in either order: 3 bytes a row
    // Columns 3 to 20 are 18 dots touching bytes 0 to 2, so two rows cost 6 writes.
    EXPECT_EQ(writes_since(0), 6);
    EXPECT_EQ(dots_of(9).size(), 2u * 18);
    EXPECT_EQ(get_dot(3, 3), 9);
    EXPECT_EQ(get_dot(20, 4), 9);
    EXPECT_EQ(get_dot(21, 4), 0);
    EXPECT_EQ(get_dot(3, 5), 0);
    // A box whose top lies below its bottom draws nothing.
    fill_box(0, 10, 5, 9, 9);
    // Only the x ends may come swapped; with y reversed the count stays at the 36 dots of the
    // first box.
    EXPECT_EQ(dots_of(9).size(), 2u * 18);
}

TEST_F(Display, SlopedLinesStepTheMinorAxisOnlyPastTheMajorLength) {
    draw_line(10, 10, 0, 7, 6);
    // The dots fit an error sum that gains 2 * 3 a column, steps y when it exceeds 10 and then
    // loses 20. At x = 5 the sum is exactly 10, which is not past the length, so y stays 9 until x
    // = 4.
    EXPECT_EQ(dots_of(6), (std::set<Dot>{{10, 10},
                                         {9, 10},
                                         {8, 9},
                                         {7, 9},
                                         {6, 9},
                                         {5, 9},
                                         {4, 8},
                                         {3, 8},
                                         {2, 8},
                                         {1, 7},
                                         {0, 7}}));
    EXPECT_EQ(writes_since(0), 11);

    machine_reset();
    draw_line(507, 244, 539, 275, 6);
    std::set<Dot> dots = dots_of(6);
    std::set<int> columns;
    for (const Dot& d : dots) columns.insert(d.first);
    // 32 columns across and 31 rows down make x the major axis: 33 dots, one in each column, with
    // both ends hit exactly.
    EXPECT_EQ(dots.size(), 33u);
    EXPECT_EQ(columns.size(), 33u);
    EXPECT_TRUE(dots.count({507, 244}) && dots.count({539, 275}));

    machine_reset();
    draw_line(368, 244, 383, 259, 6);
    std::set<Dot> diagonal;
    for (int i = 0; i <= 15; i++) diagonal.insert({368 + i, 244 + i});
    EXPECT_EQ(dots_of(6), diagonal);

    machine_reset();
    // A line of no length is still one dot.
    draw_line(5, 5, 5, 5, 6);
    EXPECT_EQ(dots_of(6), (std::set<Dot>{{5, 5}}));
}

TEST_F(Display, AFrameOutlinesTheWholeScreen) {
    draw_frame(0, 0, 639, 399, 7);
    // The side columns add 398 dots each, as their corners already belong to the two rows of 640.
    EXPECT_EQ(dots_of(7).size(), 2u * 640 + 2u * 398);
    for (Dot corner : {Dot{0, 0}, Dot{639, 0}, Dot{0, 399}, Dot{639, 399}}) {
        EXPECT_EQ(get_dot(corner.first, corner.second), 7);
    }
    EXPECT_EQ(get_dot(1, 1), 0);
    EXPECT_EQ(get_dot(638, 398), 0);
}

TEST_F(Display, TheIntensityPlaneCountsOnlyInSixteenColours) {
    put_dot(0, 0, 13);
    EXPECT_EQ(get_dot(0, 0), 13);
    color_mode_16 = 0;
    // 13 is 8 + 4 + 1; without the intensity bit 5 remains.
    EXPECT_EQ(get_dot(0, 0), 5);
}

TEST_F(Display, APaletteEntryGoesOutThroughItsFourPortsInOrder) {
    set_graphics_mode(1, 400);
    // Empties the log after the mode change, so that the count below covers the palette entry
    // alone.
    port_log_clear();
    set_palette_entry(3, 15, 0, 15);
    ASSERT_EQ(port_log.count, 4);
    // The index goes first, to 0xA8, then red, green and blue. Level 15 becomes 0xFF in the frame.
    const PortWrite expected[] = {{0xA8, 3}, {0xAC, 15}, {0xAA, 0}, {0xAE, 15}};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(port_log_at(i).port, expected[i].port) << i;
        EXPECT_EQ(port_log_at(i).value, expected[i].value) << i;
    }
    put_dot(0, 0, 3);
    compose_frame(frame, 0);
    EXPECT_EQ(frame[0], 0xFFFF00FFu);  // magenta
}

TEST_F(Display, DrawingOnTheHiddenPageShowsOnlyOnceItIsDisplayed) {
    palette_defaults_load();
    set_graphics_mode(1, 400);
    console_print("%c[>1h", 27);
    set_draw_page(0);
    set_display_page(1);
    fill_box(0, 0, 639, 399, 5);
    compose_frame(frame, 0);
    display_indices(indices);
    // 997 shares no factor with 640, so the samples wander over the columns instead of repeating a
    // few.
    for (int i = 0; i < screen_width * screen_height; i += 997) {
        ASSERT_EQ(frame[i], 0xFF000000u) << i;
        ASSERT_EQ(indices[i], 0) << i;
    }
    set_display_page(0);
    compose_frame(frame, 0);
    display_indices(indices);
    EXPECT_EQ(frame[123 * 640 + 45], 0xFF00FFFFu);  // colour 5 of the standard palette: cyan
    EXPECT_EQ(indices[123 * 640 + 45], 5);
}

TEST_F(Display, ClearingPageOneLeavesPageZero) {
    fill_box(0, 0, 639, 399, 15);
    set_draw_page(1);
    // Page 1 is filled first so that the clear has something to remove.
    fill_box(0, 0, 639, 399, 15);
    clear_draw_page();
    for (int p = 0; p < plane_count; p++) {
        EXPECT_TRUE(set_bytes(1, p).empty());
        EXPECT_EQ(set_bytes(0, p).size(), static_cast<size_t>(plane_bytes));
    }
}

TEST_F(Display, ClearingBothPagesLeavesPageZeroTheDrawPage) {
    fill_box(0, 0, 639, 399, 15);
    set_draw_page(1);
    fill_box(0, 0, 639, 399, 15);
    clear_both_pages();
    for (int p = 0; p < plane_count; p++) {
        EXPECT_TRUE(set_bytes(0, p).empty());
        EXPECT_TRUE(set_bytes(1, p).empty());
    }
    // The draw page was 1 before the call, so the call itself must have selected page 0.
    EXPECT_EQ(graphics_hw.draw_page, 0);
}

TEST_F(Display, TheGraphicsDisplayTurnsOffAndOnWithThePlanesKept) {
    palette_defaults_load();
    set_graphics_mode(1, 400);
    draw_frame(0, 0, 639, 399, 7);
    compose_frame(frame, 0);
    // A copy is needed because the next compose_frame overwrites the frame.
    std::vector<uint32_t> before(frame, frame + screen_width * screen_height);
    graphics_display_off();
    compose_frame(frame, 0);
    EXPECT_EQ(frame[0], 0xFF000000u);
    graphics_display_on();
    compose_frame(frame, 0);
    EXPECT_EQ(std::vector<uint32_t>(frame, frame + screen_width * screen_height), before);
    EXPECT_EQ(frame[0], 0xFFFFFFFFu);
}

TEST_F(Display, TextPrintTakesTheTextColourAndTheConsoleKeepsItsOwn) {
    // Text colours use bit 0 for blue, 1 for green and 2 for red, unlike the planes. In the
    // attribute these are 0x20, 0x80 and 0x40, with 0x01 always set: colour 6 gives 0x40 + 0x80 +
    // 0x01 = 0xC1.
    const uint8_t attributes[8] = {0x01, 0x21, 0x81, 0xA1, 0x41, 0x61, 0xC1, 0xE1};
    for (int color = 0; color < 8; color++) {
        set_text_color(color);
        text_cursor_to(1 + color, 1);
        text_print("A");
        EXPECT_EQ(text_screen.attributes[0][color], attributes[color]) << color;
    }
    set_text_color(5);
    text_cursor_to(1, 2);
    text_print("M");
    console_print("c");
    EXPECT_EQ(text_screen.attributes[1][0], 0x61);
    // The console continues at the cursor text_print left, but in white, although text colour 5 is
    // still set.
    EXPECT_EQ(text_screen.attributes[1][1], 0xE1);

    // On the screen the magenta letter's dots are magenta over black.
    compose_frame(frame, 0);
    const uint8_t* glyph = glyph_half('M');
    for (int y = 0; y < 16; y++) {
        for (int x = 0; x < 8; x++) {
            uint32_t expected = (glyph[y] >> (7 - x)) & 1 ? 0xFFFF00FFu : 0xFF000000u;
            ASSERT_EQ(frame[(16 + y) * 640 + x], expected) << x << " " << y;
        }
    }
}

TEST_F(Display, ATwoByteCharacterInTheLastColumnEndsInTheNextRow) {
    console_print("%c[>5h", 27);
    set_text_color(7);
    text_cursor_to(80, 1);
    text_print("%s", sjis("漢"));
    // The character's code is 0x8ABF: its lead byte fills column 80 and its second byte opens row
    // 2.
    EXPECT_EQ(text_screen.chars[0][79], 0x8A);
    EXPECT_EQ(text_screen.chars[1][0], 0xBF);
    compose_frame(frame, 0);
    const uint8_t* glyph = glyph_full(0x8ABF);
    ASSERT_NE(glyph, nullptr);
    for (int y = 0; y < 16; y++) {
        for (int x = 0; x < 16; x++) {
            uint32_t expected =
                (glyph[2 * y + x / 8] >> (7 - x % 8)) & 1 ? 0xFFFFFFFFu : 0xFF000000u;
            // The left half lies at dots 632 to 639 of the first text row, the right half at dots
            // 0 to 7 of the second, 16 lines lower.
            int at = x < 8 ? y * 640 + 632 + x : (16 + y) * 640 + x - 8;
            ASSERT_EQ(frame[at], expected) << x << " " << y;
        }
    }
}

TEST_F(Display, TheCursorAfterTheLastCellStaysOnTheScreen) {
    console_print("%c[>1h%c[>5l", 27, 27);
    text_cursor_to(80, 25);
    text_print("x");
    // The column stays at 80 instead of moving to 81, so the cursor is drawn under the last cell:
    // dot 639 is lit, while dot 631, in the cell before, is not.
    ASSERT_EQ(text_screen.column, 80);
    compose_frame(frame, 0);  // at machine time 0 the cursor is lit
    EXPECT_EQ(frame[399 * 640 + 639], 0xFFFFFFFFu);
    EXPECT_EQ(frame[399 * 640 + 631], 0xFF000000u);
}

TEST_F(Display, ThePointerIsDrawnOnlyWhereItLiesOnTheScreen) {
    MouseRegs reset = {0, 0, 0, 0}, show = {1, 0, 0, 0};
    int33(&reset);
    int33(&show);
    // The ranges are widened past the screen first; otherwise the move to (-5, -5) would be held
    // at the edge.
    MouseRegs range_x = {7, 0, -40, 700}, range_y = {8, 0, -40, 450}, to = {4, 0, -5, -5};
    int33(&range_x);
    int33(&range_y);
    int33(&to);
    compose_frame(frame, 1);
    // Dot (0, 0) is the arrow's outline at (5, 5), dot (0, 1) its face at (5, 6).
    EXPECT_EQ(frame[0], 0xFF000000u);
    EXPECT_EQ(frame[640], 0xFFFFFFFFu);
    // Inside the widened range but past the last column and row, so no dot of the arrow falls in
    // the frame; compose_frame must cope with that.
    MouseRegs far = {4, 0, 690, 440};
    int33(&far);
    compose_frame(frame, 1);
}

TEST_F(Display, FramesWaitForTheRetraces) {
    wait_frames(0);
    EXPECT_EQ(machine_clock.now_ns, 0);
    wait_frames(3);
    // Each retrace is sought from the time of the one before, so three frames are three successive
    // retraces.
    EXPECT_EQ(machine_clock.now_ns, retrace_time_after(retrace_time_after(retrace_time_after(0))));
}

TEST_F(Display, TheFadeFromBlackTakesThirtyFiveRetracesAndEndsAtFullLevel) {
    palette_defaults_load();
    port_log_clear();
    palette_fade_from_black(2);
    int64_t retrace = 0;
    for (int i = 0; i < 35; i++) retrace = retrace_time_after(retrace);
    EXPECT_EQ(machine_clock.now_ns, retrace);
    EXPECT_EQ(palette_level, 100);
    // Every apply writes 16 entries of 4 ports; white's red level rises by the
    // level in steps of 6 and ends at 15.
    ASSERT_EQ(port_log.count, 18 * 64);
    // Each value is 15 * level / 100 rounded down: level 6 gives 0, 12 gives 1, 60 and 66 both
    // give 9. Steps of 6 reach 96 at the 17th apply, and the 18th is held to 100.
    const int reds[18] = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 10, 11, 12, 13, 14, 15};
    for (int apply = 0; apply < 18; apply++) {
        // Entry 7 starts 28 writes into an apply: first its index, then its red level.
        EXPECT_EQ(port_log_at(apply * 64 + 7 * 4).value, 7);
        EXPECT_EQ(port_log_at(apply * 64 + 7 * 4 + 1).value, reds[apply]) << apply;
    }
    for (int c = 0; c < 3; c++) EXPECT_EQ(graphics_hw.palette[7][c], 15);
}

}  // namespace
