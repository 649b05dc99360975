// The one-dot shifts, the quarter turns, the one-level undo, the copies and
// the colour tools, run on the machine model against the pattern store: where
// a dot goes, how a run of them shares one snapshot, what undo exchanges and
// repaints, and what each tool leaves in the undo state where the screen
// cannot show it.
#include <gtest/gtest.h>

#include <cstring>

#include "display/planar.h"
#include "editor/editor_screen.h"
#include "editor/handlers.h"
#include "editor/pattern_store.h"
#include "editor/regions.h"
#include "editor_fixture.h"
#include "input/mouse.h"
#include "machine/model.h"
#include "tools/tools.h"

namespace {

// Also the row stride of the index buffers below: the dot at (x, y) sits at y * W + x, and W * 400
// bytes hold a whole screen.
constexpr int W = 640;
enum { left = 0, right = 1 };

// Tests here set dots in the store directly and then call a tool. The helpers keep store and
// screen apart, so a test can tell a tool that changed the store from one that also repainted.
class Tools2 : public EditorTest {
  protected:
    // Some tests call this again inside a loop, so that each case starts from fresh editor state
    // instead of what the previous case left.
    void SetUp() override {
        EditorTest::SetUp();
        set_up_editor_screen(0);
    }
    // A picture with no symmetry: every dot its own mix of x and y.
    static void scribble(int slot, int seed) {
        // Writes the store only and leaves the screen stale. With seed 5 the dot (1, 2) gets (7 +
        // 6 + 2 + 5) % 16 = 4.
        for (int x = 0; x < 32; x++)
            for (int y = 0; y < 32; y++)
                char_dot(slot, x, y) = static_cast<uint8_t>((x * 7 + y * 3 + x * y + seed) % 16);
    }
    // Returns by value, so a picture taken before a tool runs stays as it was while the store
    // changes.
    static CharImage image(int slot) { return pattern_set.char_images[slot]; }
    static bool same(const CharImage& a, const CharImage& b) {
        return memcmp(a.dots, b.dots, char_bytes) == 0;
    }
    // Puts the pointer on the canvas face of cell (x, y) and paints there. Cells are 10 dots
    // apart, so (3, 4) becomes pointer position (67, 65).
    static void paint(int x, int y) {
        mouse_x = static_cast<int16_t>(37 + 10 * x);
        mouse_y = static_cast<int16_t>(25 + 10 * y);
        paint_dot();
    }
    // Brings the screen in line with the store after scribble or a direct dot change. Needed
    // before a tool that may repaint only part of the picture, as stale cells would otherwise fail
    // the screen check.
    static void show_current() {
        redraw_canvas(current_char, current_char, 1);
        draw_thumbnail(current_char);
    }
    // Every canvas face and thumbnail dot of the current character agrees
    // with the store.
    static void expect_screen_shows_current() {
        // Static because 256,000 bytes is a lot for the stack. display_indices refills it on each
        // call.
        static uint8_t dots[W * 400];
        display_indices(dots);
        for (int x = 0; x < 32; x++)
            for (int y = 0; y < 32; y++) {
                int v = char_dot(current_char, x, y);
                // One dot stands for the whole face. A failed ASSERT leaves only this helper, and
                // the calling test goes on.
                ASSERT_EQ(dots[(25 + 10 * y) * W + 37 + 10 * x], v) << x << "," << y;
                // Thumbnails stand seven to a row, 33 dots apart. Character 4 starts at (501, 21),
                // character 7 at (369, 54).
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
    // Both functions take the destination and return one coordinate of the source, which lets the
    // test walk the result and look each dot up in the old picture.
    int (*from_x)(int x, int y);
    int (*from_y)(int x, int y);
};
// Adding 31 modulo 32 steps back by one without going negative: for "down", row 0 comes from row
// 31. For "counter-clockwise", destination (0, 31) gives source (31 - 31, 0), the top left corner.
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
    // Colour 0 is masked as well as 3, so a move that skipped masked dots would show up in two
    // colours.
    color_mask[0] = 1;
    for (const Move& m : moves) {
        scribble(0, 5);
        CharImage before = image(0);
        // Ends the run of the previous move, since the picture has just been replaced behind the
        // tools' back.
        stroke_color = -1;
        m.tool(m.button);
        for (int x = 0; x < 32; x++)
            for (int y = 0; y < 32; y++)
                ASSERT_EQ(char_dot(0, x, y), before.dots[m.from_x(x, y) * 32 + m.from_y(x, y)])
                    << m.name << " at " << x << "," << y;
        // The screen still showed the previous picture when the tool began, so this passes only if
        // the move repainted every dot that differs from it.
        expect_screen_shows_current();
    }
}

// Fixes the direction of the turns with literal corners, independent of the formulas in the table
// above: left takes the top left dot to the bottom left, right takes it to the top right.
TEST_F(Tools2, TheCornerDotGoesWhereTheTurnTakesIt) {
    char_dot(0, 0, 0) = 9;
    rotate_quarter(left);
    EXPECT_EQ(char_dot(0, 0, 31), 9);
    EXPECT_EQ(char_dot(0, 0, 0), 0);
    // Clears the dot the first turn left behind, so the second turn again starts with a single
    // dot.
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
    for (const Cycle& c : cycles) {
        for (int i = 0; i < c.times; i++) c.tool(c.button);
        EXPECT_TRUE(same(image(0), start)) << c.name;
        // The quarter turns stop here; their opposite pair is checked after the loop.
        if (c.times < 32) continue;
        c.tool(c.button);
        // Without this a tool that did nothing would pass the full cycle check.
        EXPECT_FALSE(same(image(0), start)) << c.name << " plus one";
        // left and right are 0 and 1, so 1 - button is the opposite direction.
        c.tool(1 - c.button);
        EXPECT_TRUE(same(image(0), start)) << c.name << " and back";
    }
    rotate_quarter(left);
    rotate_quarter(right);
    EXPECT_TRUE(same(image(0), start)) << "turn and turn back";
}

TEST_F(Tools2, ARunOfShiftsAndTurnsIsOneUndoStep) {
    // A slot other than 0 shows that undo_char is really set by the tools and does not merely keep
    // a zero.
    current_char = 4;
    scribble(4, 2);
    CharImage start = image(4);
    shift_vertical(left);
    rotate_quarter(right);
    shift_horizontal(right);
    shift_horizontal(right);
    rotate_quarter(left);
    // 16 lies just past the colours 0 to 15, so a run of moves cannot be mistaken for a painted
    // stroke.
    EXPECT_EQ(stroke_color, 16);
    EXPECT_EQ(undo_char, 4);
    CharImage moved = image(4);
    ASSERT_FALSE(same(moved, start));

    undo_redo();
    EXPECT_TRUE(same(image(4), start));
    // With no stroke or run under way, the next change takes a new snapshot. The second undo still
    // works because undo exchanges the snapshot and the picture.
    EXPECT_EQ(stroke_color, -1);
    expect_screen_shows_current();
    undo_redo();
    EXPECT_TRUE(same(image(4), moved)) << "the second undo redoes the whole run";
    expect_screen_shows_current();
}

TEST_F(Tools2, AFreeHandDotBetweenTwoShiftsSplitsTheRun) {
    scribble(0, 3);
    shift_vertical(right);
    // Picks a colour the dot does not have, so that painting really changes the picture: a dot of
    // 7 is painted 8, any other 7.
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
    // A recognisable value that an undo with an effect would replace by -1.
    stroke_color = 5;
    // Counting plane writes catches a repaint of unchanged dots, which comparing pictures would
    // miss.
    EXPECT_EQ(plane_writes([] { undo_redo(); }), 0);
    EXPECT_TRUE(same(image(0), start));
    EXPECT_EQ(stroke_color, 5);

    // After a load the snapshot of before the load is out of reach.
    shift_vertical(left);
    refresh_all();
    // Taken after refresh_all, so it holds the shifted picture. Undo must leave that alone and not
    // bring back the one from before the shift.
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
    // Measures the cost of one face instead of writing down a number, so the test does not depend
    // on how fill_box splits its work.
    long one_face = plane_writes([&] { fill_box(face.x1, face.y1, face.x2, face.y2, 1); });
    // The measurement left colour 1 on the face; this puts the stored colour back before the undo.
    fill_box(face.x1, face.y1, face.x2, face.y2, char_dot(0, 3, 4));
    long thumbnail = plane_writes([] { draw_thumbnail(0); });
    // An exact sum: a second face or a second thumbnail would exceed it.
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
    // The snapshot has to be taken before the next line overwrites slot 5.
    undo_image() = image(5);
    pattern_set.char_images[5] = image(0);
    draw_thumbnail(5);
    stroke_color = -1;

    // Draws what is already there, only to learn what one thumbnail costs.
    long thumbnail = plane_writes([] { draw_thumbnail(5); });
    // Slot 0 is on the canvas, so undoing slot 5 may touch no canvas face.
    EXPECT_EQ(plane_writes([] { undo_redo(); }), thumbnail);
    EXPECT_TRUE(same(image(5), before));
    static uint8_t dots[W * 400];
    display_indices(dots);
    // The shared screen helper looks at the current character only, so slot 5 is checked here. It
    // is in the first thumbnail row, starting at x = 369 + 165 = 534.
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
    // After the undo the snapshot holds the dots at (3, 1) and (4, 1). If this stroke were taken
    // as a continuation, that snapshot would be kept and the next undo would bring those dots
    // back.
    paint(5, 1);
    undo_redo();
    EXPECT_TRUE(same(image(0), first));
}

// A user for the interactive tools: clicks at given milliseconds after the
// tool starts, fed to the machine as the host would. A click moves the
// pointer to (x, y) unless x is -1, presses 20 ms later and releases 60 ms
// after that.
struct Click {
    int ms;
    int button;  // 0 left, 1 right
    // y is ignored when x is -1.
    int x, y;
};
// Both offsets count from the click's own ms, so release is at 20 + 60 = 80.
enum { left_click = 0, right_click = 1, stay = -1, press_after_ms = 20, release_after_ms = 80 };
// Borrowed from the caller of run and shared through globals, because the poll hook takes no
// arguments.
const Click* clicks;
int click_count, next_event;  // three events a click: move, press, release
int64_t clicks_start_ns;

// Feeds the events that are due, strictly in script order. next_event holds click and phase in one
// number: event 4 is click 1, phase 1, its press. One late poll may deliver several events.
void clicks_poll() {
    int64_t elapsed_ms = (machine_clock.now_ns - clicks_start_ns) / 1'000'000;
    const int offsets[3] = {0, press_after_ms, release_after_ms};
    while (next_event < 3 * click_count) {
        const Click& c = clicks[next_event / 3];
        int phase = next_event % 3;
        if (c.ms + offsets[phase] > elapsed_ms) break;
        next_event++;
        if (phase == 0 && c.x != stay) input_pointer_to(c.x, c.y);
        if (phase > 0) input_button(c.button, phase == 1);
    }
    // A tool still waiting long after the last click is cancelled, as every
    // tool wait takes the right button, so that a fault fails the test
    // rather than hanging it.
    if (next_event == 3 * click_count &&
        elapsed_ms > clicks[click_count - 1].ms + release_after_ms + 10'000) {
        ADD_FAILURE() << "the tool was still waiting";
        input_button(right_click, 1);
        // Moves the count past the end of the script, so the rescue press is given once only.
        next_event++;
    }
}

class Interactive : public Tools2 {
  protected:
    // Takes the click count from the array's type, so a script and its length cannot disagree.
    template <int n>
    void run(void (*tool)(), const Click (&script)[n]) {
        run(tool, script, n);
    }
    // Runs one tool to its end against a script. The hook and the start time must be set before
    // the call, as the tool returns only when its waits are over.
    void run(void (*tool)(), const Click* script, int n) {
        quiet_host_on_poll = clicks_poll;
        clicks = script;
        click_count = n;
        next_event = 0;
        clicks_start_ns = machine_clock.now_ns;
        tool();
        // The script is usually a local array of the test, so the hook must not outlive this call.
        quiet_host_on_poll = nullptr;
        // A tool can return on a press, before the script's release is fed. Without this the next
        // run would begin with a button held.
        mouse_driver.left = mouse_driver.right = 0;
        // Every tool ends with the pointer free and the status line blank.
        EXPECT_EQ(mouse_driver.min_x, 0);
        EXPECT_EQ(mouse_driver.min_y, 0);
        EXPECT_EQ(mouse_driver.max_x, 639);
        EXPECT_EQ(mouse_driver.max_y, 399);
        // Columns before 13 are not checked. An untouched cell may hold 0 instead of a space, and
        // both count as blank.
        for (int column = 13; column < 80; column++) {
            uint8_t c = text_screen.chars[23][column];
            ASSERT_TRUE(c == ' ' || c == 0) << "status line column " << column + 1;
        }
    }
    // An earlier change of slot 3 that the tools may keep or replace.
    void earlier_snapshot() {
        scribble(3, 9);
        undo_char = 3;
        undo_image() = image(3);
        stroke_color = 16;
    }
    void expect_earlier_snapshot_kept() {
        EXPECT_EQ(undo_char, 3);
        EXPECT_EQ(stroke_color, 16);
        // Nothing changes slot 3 in these tests, so it still equals the snapshot copied from it.
        EXPECT_TRUE(same(undo_image(), image(3)));
    }
    void expect_snapshot_of(int slot, const CharImage& before) {
        EXPECT_EQ(undo_char, slot);
        // Changes of this kind stand alone: a later move or stroke does not join them.
        EXPECT_EQ(stroke_color, -1);
        EXPECT_TRUE(same(undo_image(), before));
    }
};

// Screen dots of the colour panel's picks and of the selector's slots.
constexpr int color_x(int k) {
    return 376 + 16 * (k % 8);
}
constexpr int color_y(int k) {
    return 252 + 16 * (k / 8);
}
// Each point is 16 dots in from its thumbnail's corner, about the middle. Slot 27 is column 6 of
// row 3, at (583, 136).
constexpr int slot_x(int s) {
    return 385 + 33 * (s % 7);
}
constexpr int slot_y(int s) {
    return 37 + 33 * (s / 7);
}

// The picture is the same before and after, so only the undo state can show that the snapshot was
// taken.
TEST_F(Interactive, EraseOfAnEmptyCharacterStillTakesASnapshot) {
    earlier_snapshot();
    CharImage before = image(0);
    const Click yes[] = {{100, left_click, 20, 390}};
    run(erase_character, yes);
    expect_snapshot_of(0, before);
}

TEST_F(Interactive, EraseAnsweredNoChangesNothing) {
    earlier_snapshot();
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
    const Case cases[] = {
        {"same colour", 5, 5, -1, 1},
        {"a colour no dot has", 0, 9, -1, 1},
        {"masked old colour", 5, 9, 5, 0},
        {"masked new colour", 5, 9, 9, 1},
    };
    for (const Case& c : cases) {
        // Clears the masks and the pictures of the previous case.
        SetUp();
        earlier_snapshot();
        scribble(0, 2);
        for (int x = 0; x < 32; x++)
            for (int y = 0; y < 32; y++)
                if (char_dot(0, x, y) == 0) char_dot(0, x, y) = 1;
        // Set after the picture is made, so the masked colour is already in it.
        if (c.masked >= 0) color_mask[c.masked] = 1;
        show_current();
        CharImage before = image(0);
        // The first click is released at 180 ms, well before the second begins at 300.
        const Click picks[] = {{100, left_click, color_x(c.old_color), color_y(c.old_color)},
                               {300, left_click, color_x(c.new_color), color_y(c.new_color)}};
        run(replace_color, picks);
        if (c.takes_snapshot) {
            expect_snapshot_of(0, before);
        } else {
            expect_earlier_snapshot_kept();
        }
        // Picking the same colour twice takes a snapshot but changes no dot. A mask on the new
        // colour does not stop the replacement; one on the old colour does.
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
    // The left click gets the tool past its first question, so the cancel reaches the second.
    const Click at_second[] = {{100, left_click, color_x(1), color_y(1)},
                               {300, right_click, stay, 0}};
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

TEST_F(Interactive, CharacterCopyIgnoresTheMaskAndSnapshotsTheTarget) {
    scribble(0, 4);
    scribble(27, 5);
    CharImage old_work_slot = image(27);
    // With every colour masked, a copy that heeded the mask would leave slot 27 as it was.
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
    // Target (9, 9) holds the masked colour 3 and keeps it. The first copy stays in the picture
    // for the second case, which is why before is taken anew each time.
    const Case cases[] = {{5, 5, 2}, {9, 9, 3}};
    for (const Case& c : cases) {
        earlier_snapshot();
        CharImage before = image(0);
        // The point (47, 35) is cell (1, 1). Press and release come without a move between them,
        // so the region is that one cell.
        const Click source_and_target[] = {{100, left_click, 47, 35},
                                           {300, left_click, 37 + 10 * c.tx, 25 + 10 * c.ty}};
        run(copy_region, source_and_target);
        EXPECT_EQ(char_dot(0, c.tx, c.ty), c.expected) << c.tx << "," << c.ty;
        int changed = 0;
        for (int i = 0; i < char_bytes; i++) changed += image(0).dots[i] != before.dots[i];
        // Catches a copy that also touched neighbouring cells.
        EXPECT_EQ(changed, c.expected == 2 ? 1 : 0);
        // The snapshot is taken even when the mask leaves nothing to change.
        expect_snapshot_of(0, before);
        expect_screen_shows_current();
    }
}

TEST_F(Interactive, MaskToggleLeavesTheUndoStateAlone) {
    earlier_snapshot();
    // Colour 3 is toggled twice and ends unmasked, colour 12 once and ends masked. The right click
    // ends the tool.
    const Click clicks[] = {{100, left_click, color_x(3), color_y(3)},
                            {300, left_click, color_x(12), color_y(12)},
                            {500, left_click, color_x(3), color_y(3)},
                            {700, right_click, stay, 0}};
    run(toggle_color_masks, clicks);
    for (int k = 0; k < 16; k++) EXPECT_EQ(color_mask[k], k == 12) << "colour " << k;
    expect_earlier_snapshot_kept();
}

}  // namespace
