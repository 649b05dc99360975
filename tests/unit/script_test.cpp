// The script language of the headless host: what each command compiles to,
// the lines it refuses, and how the host plays a script against the machine
// in machine time.
#include "hosts/script/script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dispatch/script_targets.h"
#include "display/text_layer.h"
#include "hosts/script/script_player.h"
#include "machine/key_codes.h"
#include "machine_fixture.h"

// Checks the script language in two stages. The parser tests hand text straight to script_parse
// and compare the resulting events, end time or error message, with no machine running. The
// Headless tests write a script to a temporary file, start it with headless_start, then move the
// machine's clock to chosen moments and read the mouse, keyboard, break count and stderr there.
// Places such as "tool fill" need the editor's target table: parser tests pass it to script_parse,
// while a played script gets it afterwards through headless_host.targets_named, before the clock
// runs.
int headless_start(const char* script_path, const char* audio_path);

namespace {

// The defaults let a case list only the operands its command uses. Omitted ones are still
// compared, as 0 and an empty text, so a stray operand in an event fails the case.
struct Expected {
    Expected(ScriptAction action, int at_ms, int a = 0, int b = 0, int c = 0, int d = 0,
             const char* text = "")
        : action(action), at_ms(at_ms), a(a), b(b), c(c), d(d), text(text) {}
    ScriptAction action;
    int at_ms;
    int a, b, c, d;
    std::string text;
};

// The end is kept apart from the events because a command can take time after its last one: "click
// left" releases at 60 ms but ends at 120 ms, and "wait 250" has no event at all.
struct ParseCase {
    const char* script;
    std::vector<Expected> events;
    int end_ms;
};

// The script compiles to the case's events and ends when it says.
void expect_timeline(const ParseCase& c, const ScriptTargets* targets = nullptr) {
    Script script;
    std::string error;
    std::string text = c.script;
    // A failed ASSERT returns from this helper only, so the caller's loop still goes on to its
    // next case.
    ASSERT_EQ(script_parse(text.data(), text.size(), &script, &error, targets), 0)
        << c.script << ": " << error;
    // Has to stop here on a mismatch, since the loop below indexes script.events by the expected
    // count.
    ASSERT_EQ(script.events.size(), c.events.size()) << c.script;
    for (size_t i = 0; i < c.events.size(); i++) {
        const ScriptEvent& got = script.events[i];
        const Expected& want = c.events[i];
        EXPECT_EQ(got.action, want.action) << c.script << " #" << i;
        // Cases are written in milliseconds and events hold nanoseconds. The 60000 ms glide ends
        // at 60,000,000,000 ns, which does not fit in 32 bits, so ms_ns must be of a wider type.
        EXPECT_EQ(got.at_ns, want.at_ms * ms_ns) << c.script << " #" << i;
        EXPECT_EQ(got.a, want.a) << c.script << " #" << i;
        EXPECT_EQ(got.b, want.b) << c.script << " #" << i;
        EXPECT_EQ(got.c, want.c) << c.script << " #" << i;
        EXPECT_EQ(got.d, want.d) << c.script << " #" << i;
        EXPECT_EQ(got.text, want.text) << c.script << " #" << i;
    }
    EXPECT_EQ(script.end_ns, c.end_ms * ms_ns) << c.script;
}

// Each line starts where the previous one ended, so the times show what a command costs. Four key
// lines come at 0, 30, 60 and 90 ms and end at 120. The typed text has four characters, its
// trailing space included, and also ends at 120, although 漢 makes two events at 60. Buttons are 0
// for left and 1 for right; hold and let share one action, told apart by 1 and 0.
TEST(Script, EveryCommandCompilesToItsTimedEvents) {
    const ParseCase cases[] = {
        {"wait 250", {}, 250},
        {"move 10 20", {{act_move, 0, 10, 20, 0, 0, ""}}, 0},
        // A glide is one event however long it lasts; the player steps it.
        {"glide 100 50 3\nmove 1 1", {{act_glide, 0, 100, 50, 3}, {act_move, 3, 1, 1}}, 3},
        {"glide 5 6 0", {{act_glide, 0, 5, 6, 0}}, 0},
        {"glide 639 399 60000", {{act_glide, 0, 639, 399, 60000}}, 60000},
        {"press left\nrelease right", {{act_press, 0, 0}, {act_release, 0, 1}}, 0},
        {"click right 7 8", {{act_move, 0, 7, 8}, {act_press, 0, 1}, {act_release, 60, 1}}, 120},
        {"click left", {{act_press, 0, 0}, {act_release, 60, 0}}, 120},
        {"key enter\nkey a\nkey ~\nkey 0x3b00",
         {{act_key, 0, key_enter},
          {act_key, 30, key_word_of_char('a')},
          {act_key, 60, 0x0C7E},
          {act_key, 90, 0x3B00}},
         120},
        {"key esc\nkey tab\nkey bs\nkey del\nkey space",
         {{act_key, 0, key_esc},
          {act_key, 30, key_tab},
          {act_key, 60, key_backspace},
          {act_key, 90, key_delete},
          {act_key, 120, key_space}},
         150},
        {"key left\nkey right\nkey up\nkey down",
         {{act_key, 0, key_left},
          {act_key, 30, key_right},
          {act_key, 60, key_up},
          {act_key, 90, key_down}},
         120},
        // A two-byte character goes as two key words at once.
        {"type aｱ漢 ",
         {{act_key, 0, key_word_of_char('a')},
          {act_key, 30, 0xB1},
          {act_key, 60, 0x8A},
          {act_key, 60, 0xBF},
          {act_key, 90, key_space}},
         120},
        {"hold tab\nlet tab", {{act_hold, 0, 1}, {act_hold, 0, 0}}, 0},
        {"break\nclose\nkill", {{act_break, 0}, {act_close, 0}, {act_kill, 0}}, 0},
        {"shot a.png\nshot b.png pointer\nindices i.pgm\ntext t.txt",
         {{act_shot, 0, 0, 0, 0, 0, "a.png"},
          {act_shot, 0, 1, 0, 0, 0, "b.png"},
          {act_indices, 0, 0, 0, 0, 0, "i.pgm"},
          {act_text, 0, 0, 0, 0, 0, "t.txt"}},
         0},
        {"expect text 24 14 終了しますか？ (YES)\nexpect pixel 639 399 15\n"
         "expect palette 15 1 2 3\nexpect pointer 0 399",
         {{act_expect_text, 0, 24, 14, 0, 0, "終了しますか？ (YES)"},
          {act_expect_pixel, 0, 639, 399, 15},
          {act_expect_palette, 0, 15, 1, 2, 3},
          {act_expect_pointer, 0, 0, 399}},
         0},
        {"# a comment\n\n   \r\nmove 1 2 # why\r\nwait 5\n\tmove 3 4",
         {{act_move, 0, 1, 2}, {act_move, 5, 3, 4}},
         5},
    };
    for (const ParseCase& c : cases) expect_timeline(c);
}

TEST(Script, ALineThatCannotBeParsedNamesItsNumberAndWhy) {
    struct Case {
        // A std::string, unlike the other case tables, because the last line is built at run time
        // to pass 4096 bytes.
        std::string line;
        const char* why;
    };
    // Many cases sit one step past a limit: x 640, y 400, colour 16, row 26. "abcdefg" from column
    // 75 would fill columns 75 to 81, one too many. The overlong line is a comment, which shows
    // that the length limit holds even for text that would be ignored.
    const Case cases[] = {
        {"jump 1 2", "unknown command 'jump'"},
        {"wait", "expected a time in milliseconds"},
        {"wait -5", "expected a time in milliseconds"},
        {"wait 3600001", "expected a time in milliseconds"},
        {"wait 1.5", "expected a time in milliseconds"},
        {"move 640 0", "expected an x of 0..639"},
        {"move 0 400", "expected a y of 0..399"},
        {"move 1", "expected a y of 0..399"},
        {"move 1 2 3", "unexpected text after the command"},
        {"glide 1 2", "expected a glide of 0..60000 ms"},
        {"glide 1 2 60001", "expected a glide of 0..60000 ms"},
        {"press middle", "expected left or right"},
        {"release", "expected left or right"},
        {"click left 5", "expected a y of 0..399"},
        {"key f1", "unknown key 'f1'"},
        {"key 0x0000", "unknown key '0x0000'"},
        {"key 0x12345", "unknown key '0x12345'"},
        {"key", "unknown key ''"},
        {"key a b", "unexpected text after the command"},
        {"type \xff", "the text is not UTF-8"},
        {"type 😀", "'😀' has no Shift_JIS form"},
        {"hold shift", "only tab can be held"},
        {"let", "only tab can be held"},
        {"break now", "unexpected text after the command"},
        {"shot", "shot needs a file name"},
        {"shot a.png pointers", "shot takes only the word pointer after its file"},
        {"indices", "indices needs a file name"},
        {"text", "text needs a file name"},
        {"expect text 0 1 x", "rows and columns count from 1"},
        {"expect text 26 1 x", "expected a row"},
        {"expect text 1 81 x", "expected a column"},
        {"expect text 1 1", "expect text needs the text to find"},
        {"expect text 1 1 😀", "the text cannot be shown on the text screen"},
        {"expect text 1 75 abcdefg", "the text runs past column 80"},
        {"expect pixel 1 1 16", "expected a colour 0..15"},
        {"expect pixel 1 1", "expected a colour 0..15"},
        {"expect palette 16 0 0 0", "expected an entry 0..15"},
        {"expect palette 1 0 0", "expected a level"},
        {"expect pointer 1", "expected a y of 0..399"},
        {"expect colour 1", "expect text, pixel, palette or pointer"},
        {"# a comment past the end of a line" + std::string(4096, '.'),
         "the line is longer than 4096 bytes"},
    };
    for (const Case& c : cases) {
        // The bad line stands between two good ones, so the parser must count the line before it
        // and must not let the valid line after it hide the error.
        std::string text = std::string("wait 1\n") + c.line + "\nmove 1 1\n";
        Script script;
        std::string error;
        EXPECT_EQ(script_parse(text.data(), text.size(), &script, &error), -1) << c.line;
        EXPECT_EQ(error, std::string("script line 2: ") + c.why) << c.line;
    }
}

// The places the editor names, as it hands them to the host.
ScriptTargets editor_places() {
    // Filled in by editor_targets, so it may be read only after that call.
    int count;
    const TargetKind* kinds = editor_targets(&count);
    return ScriptTargets{kinds, count};
}

// A named place is the dot at the centre of what is drawn there: the very
// dots that the end-to-end scripts clicked before they named them.
TEST(Script, ANamedPlaceIsTheCentreOfItsCell) {
    struct Case {
        const char* line;
        int x, y;
    };
    // The expected dots follow from each grid's first centre and its spacing. Tools are 33 dots
    // apart, eight to a row: fill is tool 4, so x is 384 + 4 * 33 = 516, and copy is tool 9,
    // second in the lower row, at 417, 217. Cells are 10 apart, so cell 5 5 is 37 + 50, 25 + 50.
    // Chars run seven to a row: 27 is 3 * 7 + 6, giving 385 + 198, 37 + 99. Colours are 16 apart,
    // eight to a row; slider columns are 8 apart and their rows 16.
    const Case cases[] = {
        {"move tool line", 384, 184},  {"move tool 0", 384, 184},
        {"move tool fill", 516, 184},  {"move tool shift_vertical", 549, 184},
        {"move tool save", 582, 217},  {"move tool 15", 615, 217},
        {"move cell 0 0", 37, 25},     {"move cell 5 5", 87, 75},
        {"move cell 31 31", 347, 335}, {"move color 0", 376, 252},
        {"move color 7", 488, 252},    {"move color 12", 440, 268},
        {"move char 0", 385, 37},      {"move char 27", 583, 136},
        {"move slider r 0", 388, 300}, {"move slider g 15", 508, 316},
        {"move slider b 7", 444, 332}, {"move  tool \tcopy # a comment", 417, 217},
    };
    ScriptTargets places = editor_places();
    for (const Case& c : cases) {
        Script script;
        std::string error;
        std::string text = c.line;
        ASSERT_EQ(script_parse(text.data(), text.size(), &script, &error, &places), 0)
            << c.line << ": " << error;
        // Guards the reads of events[0] below.
        ASSERT_EQ(script.events.size(), 1u) << c.line;
        // The name is gone once compiled: the event is the same act_move that plain coordinates
        // give.
        EXPECT_EQ(script.events[0].action, act_move) << c.line;
        EXPECT_EQ(script.events[0].a, c.x) << c.line;
        EXPECT_EQ(script.events[0].b, c.y) << c.line;
    }
}

// Every command that takes a dot takes a named place, and times it as the
// dot; press, like click, moves there first.
TEST(Script, ClicksPressesMovesAndGlidesTakeNamedPlaces) {
    // The move and the press share one time, so their order in the list is what puts the pointer
    // in place first. In "glide cell 3 4 25" the place takes 3 and 4 and the duration is what
    // remains; the second glide then starts at 25 ms and, lasting 0 ms, leaves the end there.
    const ParseCase cases[] = {
        {"click left tool fill",
         {{act_move, 0, 516, 184}, {act_press, 0, 0}, {act_release, 60, 0}},
         120},
        {"click right tool 14",
         {{act_move, 0, 582, 217}, {act_press, 0, 1}, {act_release, 60, 1}},
         120},
        {"press left cell 3 4\nrelease left",
         {{act_move, 0, 67, 65}, {act_press, 0, 0}, {act_release, 0, 0}},
         0},
        {"press right 7 8", {{act_move, 0, 7, 8}, {act_press, 0, 1}}, 0},
        {"glide cell 3 4 25\nglide slider r 15 0",
         {{act_glide, 0, 67, 65, 25}, {act_glide, 25, 508, 300, 0}},
         25},
        {"glide tool exit 5", {{act_glide, 0, 615, 217, 5}}, 5},
    };
    ScriptTargets places = editor_places();
    for (const ParseCase& c : cases) expect_timeline(c, &places);
}

TEST(Script, APlaceThatTheProgramDoesNotNameNamesItsLineAndWhy) {
    struct Case {
        const char* line;
        const char* why;
    };
    // A place takes a fixed number of words for its kind, and whatever follows belongs to the
    // command. "glide tool fill" therefore lacks its time, while "glide cell 1 2 3 4" reads cell 1
    // 2 and 3 ms and is left with the 4. A shortened name such as "fil" does not match.
    const Case cases[] = {
        {"click left tool fil",
         "expected a tool 0..15 or its name (line, circle, frame, box, fill, shift_vertical, "
         "shift_horizontal, rotate, undo, copy, erase, mask, replace, load, save, exit)"},
        {"move tool 16",
         "expected a tool 0..15 or its name (line, circle, frame, box, fill, "
         "shift_vertical, shift_horizontal, rotate, undo, copy, erase, mask, "
         "replace, load, save, exit)"},
        {"move tool",
         "expected a tool 0..15 or its name (line, circle, frame, box, fill, "
         "shift_vertical, shift_horizontal, rotate, undo, copy, erase, mask, "
         "replace, load, save, exit)"},
        {"move cell 32 0", "expected a cell's column 0..31 and row 0..31"},
        {"move cell 3", "expected a cell's column 0..31 and row 0..31"},
        {"move cell 3 -1", "expected a cell's column 0..31 and row 0..31"},
        {"move color 16", "expected a color 0..15"},
        {"move char 28", "expected a char 0..27"},
        {"move slider x 3", "expected a slider's row (r, g or b) and column 0..15"},
        {"move slider r 16", "expected a slider's row (r, g or b) and column 0..15"},
        {"move colour 1",
         "no target 'colour': the program names tool, cell, color, char and slider"},
        {"move cell 1 2 3", "unexpected text after the command"},
        {"click left tool fill now", "unexpected text after the command"},
        {"glide tool fill", "expected a glide of 0..60000 ms"},
        {"glide cell 1 2 3 4", "unexpected text after the command"},
    };
    ScriptTargets places = editor_places();
    for (const Case& c : cases) {
        std::string text = std::string("wait 1\n") + c.line + "\nmove 1 1\n";
        Script script;
        std::string error;
        EXPECT_EQ(script_parse(text.data(), text.size(), &script, &error, &places), -1) << c.line;
        EXPECT_EQ(error, std::string("script line 2: ") + c.why) << c.line;
    }
    // Without the program's places, no name is one.
    std::string text = "move tool fill\n";
    Script script;
    std::string error;
    // The targets argument is left at its default here. A direct parse refuses the name at once,
    // whereas headless_start accepts such a script and the lookup comes later, as the Headless
    // tests below show.
    EXPECT_EQ(script_parse(text.data(), text.size(), &script, &error), -1);
    EXPECT_EQ(error, "script line 1: the program names no targets: 'tool' is not one");
}

// Kept outside the fixture because on_break is static and has no object to count in. It outlives a
// single test, so SetUp clears it.
int breaks;

// The headless host playing a script against the machine, polled by the test.
class Headless : public MachineTest {
  protected:
    void SetUp() override {
        MachineTest::SetUp();
        breaks = 0;
    }
    // The file goes first, while path is still alive. A file that was not created makes remove
    // fail, and that result is ignored.
    void TearDown() override {
        std::remove(path.c_str());
        MachineTest::TearDown();
    }

    // Must be called before the clock is moved, and with any stderr capture a test needs for the
    // start already running. A failed ASSERT in here leaves only this function; the calling test
    // carries on.
    void play(const std::string& text) {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        // Closing flushes the text, so headless_start finds the whole script in the file.
        std::fclose(f);
        ASSERT_EQ(headless_start(path.c_str(), nullptr), 0);
        // Reached only after a successful start, so a refused script leaves the earlier host in
        // place.
        host = &headless_host;
        dos_set_break_handler(on_break);
    }

    static void on_break(int) {
        breaks++;
        // Setting the handler again on every break keeps the count right even if a handler serves
        // for one break only. Tests that expect exactly one break rely on a second one being
        // counted.
        dos_set_break_handler(on_break);
    }

    // Tests may run at once in separate processes: a file of its own for each.
    std::string path = testing::TempDir() + "zired_" +
                       testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                       std::to_string(getpid()) + ".zs";
};

TEST_F(Headless, AGlideStepsOnceAMillisecond) {
    play("move 0 0\nglide 100 50 100\n");
    const struct {
        // Microseconds, so that a point can lie just short of a millisecond: at 980 the pointer
        // has not moved, at 1000 it has taken its first step.
        int at_us, x, y;
    } points[] = {{0, 0, 0},        {980, 0, 0},      {1000, 1, 0},      {2000, 2, 1},
                  {50'000, 50, 25}, {99'980, 99, 49}, {100'000, 100, 50}};
    for (const auto& p : points) {
        // Times are absolute, so the points must be in ascending order. After t ms the pointer is
        // at t, t / 2 rounded down: 99.98 ms still shows step 99, which is 99, 49.
        run_machine_until(p.at_us * 1000);
        EXPECT_EQ(mouse_driver.x, p.x) << p.at_us;
        EXPECT_EQ(mouse_driver.y, p.y) << p.at_us;
    }
}

TEST_F(Headless, AClickHoldsTheButtonSixtyMilliseconds) {
    play("click left 10 10\nmove 20 20\n");
    // Twenty microseconds are enough for the move and the press, both due at 0, to arrive.
    run_machine_until(20'000);
    EXPECT_TRUE(mouse_driver.left);
    EXPECT_EQ(mouse_driver.x, 10);
    // 20 µs before the release is due; the next check is at the exact 60 ms.
    run_machine_until(59'980'000);
    EXPECT_TRUE(mouse_driver.left);
    run_machine_until(60 * ms_ns);
    EXPECT_FALSE(mouse_driver.left);
    // The click occupies another 60 ms after its release, so the following move must still be
    // waiting here.
    run_machine_until(119'980'000);
    EXPECT_EQ(mouse_driver.x, 10);
    run_machine_until(120 * ms_ns);
    EXPECT_EQ(mouse_driver.x, 20);
}

TEST_F(Headless, KeysAndTypedCharactersComeThirtyMillisecondsApart) {
    play("key a\nkey b\ntype c漢\nkey e\n");
    const struct {
        // The totals grow because nothing reads the keys. a, b and c arrive at 0, 30 and 60 ms; 漢
        // adds two words at 90, taking 3 to 5; e makes 6 at 120.
        int at_us, keys;
    } counts[] = {{20, 1},     {29'980, 1}, {30'000, 2},  {59'980, 2},
                  {60'000, 3}, {90'000, 5}, {119'980, 5}, {120'000, 6}};
    for (const auto& c : counts) {
        run_machine_until(c.at_us * 1000);
        EXPECT_EQ(keyboard_bios.count, c.keys) << c.at_us;
    }
}

TEST_F(Headless, TabIsHeldAndTheBreakAndCloseArrive) {
    play("hold tab\nwait 10\nlet tab\nwait 5\nclose\nbreak\n");
    run_machine_until(5 * ms_ns);
    // Comparing the whole group shows that tab's bit is set and that no other key in the group is
    // down.
    EXPECT_EQ(int18_key_sense(tab_key_group), 0x80);
    run_machine_until(10 * ms_ns);
    EXPECT_EQ(int18_key_sense(tab_key_group), 0);
    // Holding tab changes the key's sensed state only; it must not queue a key word as "key tab"
    // does.
    EXPECT_EQ(keyboard_bios.count, 0);
    EXPECT_EQ(breaks, 0);
    // The close and the break are both due at 15 ms, so the check waits 20 µs more for the two to
    // arrive.
    run_machine_until(15 * ms_ns + 20'000);
    EXPECT_EQ(close_button_take(), 1);
    EXPECT_EQ(breaks, 1);
}

TEST_F(Headless, ExpectationsThatHoldLetTheScriptGoOn) {
    text_cursor_to(1, 1);
    text_print("HELLO");
    // Selects palette entry 2, which the next three writes then set, so it has to come first. They
    // go to red, green and blue in that order, matching the "2 1 2 3" of the script.
    port_out(0xA8, 2);
    port_out(0xAC, 1);
    port_out(0xAA, 2);
    port_out(0xAE, 3);
    // Row 4 starts at byte 4 * 80, and 0x10 is 0x80 >> 3, the fourth dot from the left. Only plane
    // 0 has the bit, which makes the colour 1.
    graphics_planes()[0][4 * 80] = 0x10;  // dot (3, 4) of colour 1
    play(
        "expect text 1 1 HELLO\nexpect text 1 2 ELL\nexpect pixel 3 4 1\n"
        "expect palette 2 1 2 3\nexpect pointer 0 0\nmove 9 9\n");
    run_machine_until(20'000);
    EXPECT_EQ(breaks, 0);
    // The move is the script's last line, so reaching 9 shows that each expectation before it
    // held.
    EXPECT_EQ(mouse_driver.x, 9);
    EXPECT_EQ(headless_host.finish(0), 0);
}

TEST_F(Headless, AFailedExpectationSaysWhatItFoundAndEndsWithStatusThree) {
    struct Case {
        const char* expect;
        const char* message;
    };
    // The text reported as found is as wide as the text expected: HELP covers four columns, so
    // HELLO is quoted as 'HELL', and the two blank cells at the end of row 25 are quoted as two
    // spaces.
    const Case cases[] = {
        {"expect text 1 1 HELP", "expected text 'HELP' at row 1 column 1, found 'HELL'"},
        {"expect text 25 79 ab", "expected text 'ab' at row 25 column 79, found '  '"},
        {"expect pixel 3 4 5", "expected pixel 3 4 of colour 5, found colour 1"},
        {"expect palette 2 1 2 3", "expected palette 2 = 1 2 3, found 0 0 0"},
        {"expect pointer 10 20", "expected pointer 10 20, found 0 0"},
    };
    for (const Case& c : cases) {
        // SetUp runs once for the whole loop, so each case restores the machine and the break
        // count itself.
        machine_reset();
        breaks = 0;
        // This PC-98 escape sequence takes the function key display off the bottom row, which the
        // row 25 case needs to be blank.
        console_print("%c[>1h", 27);
        text_cursor_to(1, 1);
        text_print("HELLO");
        graphics_planes()[0][4 * 80] = 0x10;
        // Google Test allows one stderr capture at a time, so the capture begun here must be
        // fetched before the next case starts another.
        testing::internal::CaptureStderr();
        play(std::string("# first\n") + c.expect + "\nmove 9 9\n");
        run_machine_until(100'000);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("script line 2: 確かめたものと違います / ") + c.message + "\n");
        EXPECT_EQ(breaks, 1) << c.expect;
        EXPECT_EQ(mouse_driver.x, 0) << "the rest of the script does not run";
        // The program's own status, 1 here after the break, gives way to 3.
        EXPECT_EQ(headless_host.finish(1), 3) << c.expect;
    }
}

// The script is checked for its syntax before the program starts, and for
// the places it names when the program names its own: a place the program
// lacks ends the run at once, with status 2, and nothing of the script plays.
TEST_F(Headless, NamedPlacesAreLookedUpWhenTheProgramNamesItsOwn) {
    // The first line names a real place and only the third is wrong, so the test can tell a check
    // of the whole script from a lookup made line by line.
    play("move tool fill\nwait 10\nmove tool fil\n");
    int count;
    const TargetKind* kinds = editor_targets(&count);
    testing::internal::CaptureStderr();
    EXPECT_EQ(headless_host.targets_named(kinds, count), script_bad_line_status);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "script line 3: 読めない行です / expected a tool 0..15 or its name (line, circle, "
              "frame, box, fill, "
              "shift_vertical, shift_horizontal, rotate, undo, copy, erase, mask, replace, load, "
              "save, exit)\n");
    // Long enough for the first move to have played, had the script been left running.
    run_machine_until(20'000);
    EXPECT_EQ(mouse_driver.x, 0) << "nothing of the script plays";
    // The program reports success, yet the run still ends with the bad line's status.
    EXPECT_EQ(headless_host.finish(0), script_bad_line_status);

    // Starts over from a reset machine, so the times below count from zero again.
    machine_reset();
    play("move tool fill\nwait 10\nmove cell 0 0\n");
    EXPECT_EQ(headless_host.targets_named(kinds, count), 0);
    run_machine_until(20'000);
    EXPECT_EQ(mouse_driver.x, 516);
    EXPECT_EQ(mouse_driver.y, 184);
    run_machine_until(10 * ms_ns);
    EXPECT_EQ(mouse_driver.x, 37);
    EXPECT_EQ(headless_host.finish(0), 0);
}

// A program that names no places (the test driver) meets a named place when
// the line plays: the run stops there, with status 2.
TEST_F(Headless, ANamedPlaceBeforeTheProgramNamedAnyStopsTheRun) {
    play("move 5 5\nwait 10\nclick left tool fill\nmove 9 9\n");
    testing::internal::CaptureStderr();
    run_machine_until(20 * ms_ns);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "script line 3: 読めない行です / the program names no targets: 'tool' is not one\n");
    // The place is looked up before any part of the click plays: the pointer stays at the first
    // line's dot, no button goes down and the last move is not reached.
    EXPECT_EQ(mouse_driver.x, 5);
    EXPECT_FALSE(mouse_driver.left);
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(headless_host.finish(1), script_bad_line_status);
}

TEST_F(Headless, AProgramStillRunningTenSecondsAfterTheScriptGetsABreak) {
    play("wait 5\n");
    testing::internal::CaptureStderr();
    // Sets the clock directly instead of polling through ten seconds, to 40 µs before the limit.
    // The limit counts from the script's end at 5 ms, hence 10005 and not 10000. The first poll
    // must still be early and the second must reach it.
    machine_clock.now_ns = 10'005 * ms_ns - 40'000;
    machine_poll();
    EXPECT_EQ(breaks, 0);
    machine_poll();
    EXPECT_EQ(breaks, 1);
    // One more poll past the limit shows that the break is sent once, not on every poll.
    machine_poll();
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        "スクリプトが終わってもプログラムが終わりません / script ended; program still running\n");
}

}  // namespace
