// The machine model below the program: the console and the text screen, the
// mouse driver in both dialects, the keyboard BIOS and the DOS key services,
// machine time, the break, and the kit's screen boxes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "display/text_layer.h"
#include "formats/sjis.h"
#include "kit/kit.h"
#include "machine/key_codes.h"
#include "machine/pacing.h"
#include "machine_fixture.h"

namespace {

// Row r (1-based) of the text screen as its bytes.
std::string row_text(int row) {
    // The screen rows hold one byte a cell and no terminator, so the length is given; the result
    // is the full row, which lets tests compare it with 80 blanks.
    return std::string(reinterpret_cast<const char*>(text_screen.chars[row - 1]), text_columns);
}

// The first n bytes of row r from column c (1-based).
std::string cells(int row, int column, int n) {
    // substr cuts n at the end of the row, so this never runs on into the next one.
    return row_text(row).substr(column - 1, n);
}

// Row 25 shows the labels of the function keys.
bool labels_shown() {
    return row_text(25).find(" F1 ") != std::string::npos;
}

// Sends bytes the way a program's output goes, with escapes and control codes acted on and
// scrolling. text_print is the other path, which writes directly and does not scroll.
void console(const std::string& bytes) {
    dos_console_write(bytes.data(), static_cast<int>(bytes.size()));
}

// A std::string, not a literal, so that + can join it to the literals in the tests.
const std::string esc = "\x1b";

using Console = MachineTest;

TEST_F(Console, ClearingTheScreenKeepsTheFunctionKeyRowWhileItShows) {
    console("one\ntwo\n");
    console(esc + "[2J");
    for (int row = 1; row <= 24; row++) EXPECT_EQ(row_text(row), std::string(80, ' ')) << row;
    EXPECT_TRUE(labels_shown());
    // text_screen counts columns and rows from 0, while text_cursor_to and the helpers above count
    // from 1.
    EXPECT_EQ(text_screen.column, 0);
    EXPECT_EQ(text_screen.row, 0);
}

TEST_F(Console, TheFunctionKeyRowAndTheCursorHideAndShow) {
    EXPECT_TRUE(labels_shown());
    // find gives a position from 0, which is also how the attribute columns count; index 24 is row
    // 25.
    EXPECT_EQ(text_screen.attributes[24][row_text(25).find("F1")] & 0x04, 0x04);  // reverse video
    // The h form of these escapes hides and the l form shows, for the key row (>1) and for the
    // cursor (>5) alike.
    console(esc + "[>1h");
    EXPECT_FALSE(text_screen.function_row_shown);
    EXPECT_EQ(row_text(25), std::string(80, ' '));
    console(esc + "[>1l");
    EXPECT_TRUE(text_screen.function_row_shown);
    EXPECT_TRUE(labels_shown());

    console(esc + "[>5h");
    EXPECT_FALSE(text_screen.cursor_shown);
    console(esc + "[>5l");
    EXPECT_TRUE(text_screen.cursor_shown);
}

// The attribute is stored with each cell as it is written: the first w keeps 0xE1 although the
// colour changes after it. Colours 30 and 37 differ here only in the top three bits.
TEST_F(Console, ColourEscapesChangeOnlyLaterConsoleText) {
    console("w" + esc + "[30mb" + esc + "[37mw");
    EXPECT_EQ(cells(1, 1, 3), "wbw");
    EXPECT_EQ(text_screen.attributes[0][0], 0xE1);
    EXPECT_EQ(text_screen.attributes[0][1], 0x01);
    EXPECT_EQ(text_screen.attributes[0][2], 0xE1);
}

TEST_F(Console, ControlCodesMoveTheCursor) {
    // The two backspaces go from column 3 to 1 without erasing, so X replaces only the b.
    console("abc\b\bX");
    EXPECT_EQ(cells(1, 1, 3), "aXc");
    // CR and Y leave the cursor at column 1, and each code 12 moves it one to the right over X and
    // c, so Z lands in the fourth cell.
    console("\rY\x0c\x0cZ");
    EXPECT_EQ(cells(1, 1, 4), "YXcZ");
    // A line feed alone also returns to the first column: the cursor stood after Z, yet L starts
    // row 2.
    console("\nL");
    EXPECT_EQ(cells(2, 1, 1), "L");
    // BS stops at the first column and 12 at the last.
    console("\r\b\b\bB");
    EXPECT_EQ(cells(2, 1, 1), "B");
    text_cursor_to(80, 3);
    console("\x0cR");
    EXPECT_EQ(cells(3, 80, 1), "R");
}

TEST_F(Console, ScrollsAtTheBottomOfItsRows) {
    // 24 rows while the function-key row shows, 25 when it is hidden.
    for (int hidden = 0; hidden <= 1; hidden++) {
        // The second pass needs a fresh screen, or the text and cursor of the first would still be
        // there.
        machine_reset();
        if (hidden) console(esc + "[>1h");
        int last = hidden ? 25 : 24;
        console("top");
        text_cursor_to(1, last);
        // The line feed on the last row scrolls: "bottom" moves up to row last - 1 and "next"
        // takes its place.
        console("bottom\nnext");
        EXPECT_EQ(cells(last - 1, 1, 6), "bottom") << hidden;
        EXPECT_EQ(cells(last, 1, 4), "next") << hidden;
        EXPECT_EQ(cells(1, 1, 3), "   ") << hidden;  // "top" scrolled away
        EXPECT_EQ(text_screen.row, last - 1);
        EXPECT_EQ(labels_shown(), !hidden);
    }
}

TEST_F(Console, AnEscapeMayArriveInTwoWrites) {
    // The parser has to keep its state between writes: the second one finishes the escape with
    // "1h", and only the x after it is text.
    console(esc + "[>");
    console("1h" + std::string("x"));
    EXPECT_FALSE(text_screen.function_row_shown);
    EXPECT_EQ(cells(1, 1, 2), "x ");
}

TEST_F(Console, EscapesItDoesNotKnowTakeNoText) {
    // The unknown escape and the number too big for 32 bits vanish without text and without
    // changing the attribute. The last escape gives the row first, 5;3, whereas text_cursor_to
    // takes the column first.
    console(esc + "*A" + esc + "[9999999999m" + "B" + esc + "[5;3HC");
    EXPECT_EQ(cells(1, 1, 2), "AB");
    EXPECT_EQ(text_screen.attributes[0][1], 0xE1);
    EXPECT_EQ(cells(5, 3, 1), "C");
}

TEST_F(Console, ATwoByteCharacterTakesTwoCellsInOneWriteOrTwo) {
    std::string kan = sjis("漢");
    console(kan);
    // The halves sent in two writes must give the same two cells as the whole character above.
    console(kan.substr(0, 1));
    console(kan.substr(1));
    EXPECT_EQ(cells(1, 1, 4), kan + kan);
    // Text memory runs on: begun in the last column, it ends in the next row,
    // also when that row comes by scrolling.
    text_cursor_to(80, 2);
    console(kan);
    EXPECT_EQ(cells(2, 80, 1), kan.substr(0, 1));
    EXPECT_EQ(cells(3, 1, 1), kan.substr(1));
    // Row 24 is the last one while the function-key row shows, so the second byte forces a scroll:
    // the first byte ends up in row 23, and the second starts row 24.
    text_cursor_to(80, 24);
    console(kan);
    EXPECT_EQ(cells(23, 80, 1), kan.substr(0, 1));
    EXPECT_EQ(cells(24, 1, 1), kan.substr(1));
}

TEST_F(Console, DirectWritesRunOnIntoTheNextRowAndNeverScroll) {
    // With the function-key row hidden, row 25 is free for text as well.
    console(esc + "[>1h");
    text_cursor_to(78, 1);
    text_print("abcd");
    EXPECT_EQ(cells(1, 78, 3), "abc");
    EXPECT_EQ(cells(2, 1, 1), "d");
    text_cursor_to(1, 2);
    text_print("keep");
    text_cursor_to(75, 25);
    // Only six characters fit from column 75 to 80; the other four have no next row to go to and
    // must not scroll the screen.
    text_print("0123456789");
    EXPECT_EQ(cells(25, 75, 6), "012345");
    // Each line feed on the last row only goes back to its first column, so x is overwritten by y.
    text_print("\nx\ny");
    EXPECT_EQ(cells(25, 1, 1), "y");
    EXPECT_EQ(cells(2, 1, 4), "keep");  // nothing scrolled
}

TEST_F(Console, TheCursorStaysOnTheScreenWhateverItIsGiven) {
    text_cursor_to(0, 0);
    EXPECT_EQ(text_screen.column, 0);
    EXPECT_EQ(text_screen.row, 0);
    text_cursor_to(200, 99);
    EXPECT_EQ(text_screen.column, 79);
    EXPECT_EQ(text_screen.row, 24);
    // Both values are clamped, to column 0 and row index 24, so the write lands inside the screen
    // array at its last row.
    text_cursor_to(-5, 3000);
    text_print("x");
    console("y");
    EXPECT_EQ(text_screen.chars[24][0], 'x');
}

TEST_F(Console, StandardOutputTakesTheTextAsUtf8WithoutEscapes) {
    // The fixture's SetUp turns this off, so the test has to turn it on before it writes.
    console_to_stdout = 1;
    testing::internal::CaptureStdout();
    std::string kan = sjis("漢");
    // Ends with half a character, which must wait for its second byte in the next write before it
    // can be turned into UTF-8. The backspace and code 12 leave no trace in the output.
    console(esc + "[2J" + esc + "[>1hab\bc\x0c" + kan.substr(0, 1));
    console(kan.substr(1) + sjis("ｶﾅ") + "\r\n");
    // A first byte followed by a line feed can no longer become a character and comes out as a
    // question mark; the line feed itself is kept.
    console(kan.substr(0, 1) + "\n" + esc + "[37m" + "z\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "abc漢ｶﾅ\n?\nz\n");
}

class MouseDriver : public MachineTest {
  protected:
    // One driver call: ax is the function number and cx and dx its arguments. The driver answers
    // in the same registers, which are returned.
    static MouseRegs call(int ax, int cx = 0, int dx = 0) {
        MouseRegs r = {ax, 0, cx, dx};
        int33(&r);
        return r;
    }
};

TEST_F(MouseDriver, ResetAnswersInTheDialectOfTheDriver) {
    struct Case {
        int present, nec, ax, bx;
    };
    // Without a driver ax stays 0, which is how a program tells that there is no mouse. With one,
    // only bx tells the two dialects apart: 2 or 0xFFFF.
    const Case cases[] = {{1, 0, 0xFFFF, 2}, {1, 1, 0xFFFF, 0xFFFF}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        mouse_install(c.present, c.nec);
        MouseRegs r = call(0);
        EXPECT_EQ(r.ax, c.ax) << c.present << c.nec;
        EXPECT_EQ(r.bx, c.bx) << c.present << c.nec;
    }
}

TEST_F(MouseDriver, TheButtonsAnswerInEachDialectsWay) {
    struct Case {
        int nec, left, right, ax, bx;
    };
    // With nec 0, ax keeps the function number 3 and bx holds one bit a button: left 1, right 2,
    // both 3. With nec 1, ax answers for the left button and bx for the right, each 0xFFFF while
    // down.
    const Case cases[] = {
        {0, 1, 0, 3, 1},      {0, 0, 1, 3, 2},      {0, 1, 1, 3, 3},           {0, 0, 0, 3, 0},
        {1, 1, 0, 0xFFFF, 0}, {1, 0, 1, 0, 0xFFFF}, {1, 1, 1, 0xFFFF, 0xFFFF}, {1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        mouse_install(1, c.nec);
        call(0);
        input_pointer_to(123, 45);
        // Both buttons are set in each case because a driver reset keeps held buttons, and one
        // left down by the case before would spoil the answer.
        input_button(0, c.left);
        input_button(1, c.right);
        MouseRegs r = call(3);
        EXPECT_EQ(r.ax, c.ax) << c.nec << c.left << c.right;
        EXPECT_EQ(r.bx, c.bx) << c.nec << c.left << c.right;
        EXPECT_EQ(r.cx, 123);
        EXPECT_EQ(r.dx, 45);
    }
}

TEST_F(MouseDriver, RangesGoThroughTheDialectsOwnFunctions) {
    for (int nec = 0; nec <= 1; nec++) {
        mouse_install(1, nec);
        // The second pass relies on the install and reset to drop the ranges of the first; a range
        // of 100 to 200 left over would turn the x of 10 below into 100.
        call(0);
        int horizontal = nec ? 16 : 7, vertical = nec ? 17 : 8;
        int other_horizontal = nec ? 7 : 16;
        // Had this been taken as a range, x would have to be at least 300 afterwards.
        call(other_horizontal, 300, 310);  // not this dialect's: nothing
        input_pointer_to(10, 10);
        EXPECT_EQ(mouse_driver.x, 10) << nec;
        call(horizontal, 200, 100);  // the ends in either order
        call(vertical, 50, 60);
        EXPECT_EQ(mouse_driver.x, 100) << nec;  // held in the range at once
        EXPECT_EQ(mouse_driver.y, 50) << nec;
        input_pointer_to(639, 0);
        EXPECT_EQ(mouse_driver.x, 200) << nec;
        EXPECT_EQ(mouse_driver.y, 50) << nec;
        // The host's pointer is held at the edge as well.
        EXPECT_EQ(quiet_host_pointer_x, 200);
        EXPECT_EQ(quiet_host_pointer_y, 50);
        // Setting the position is held to the ranges too: 0 becomes 100 and 399 becomes 60.
        call(4, 0, 399);
        EXPECT_EQ(mouse_driver.x, 100);
        EXPECT_EQ(mouse_driver.y, 60);
    }
}

TEST_F(MouseDriver, ThePointerIsHiddenAfterResetAndShowsFromZeroUp) {
    call(0);
    EXPECT_LT(mouse_driver.show_count, 0);
    call(1);
    EXPECT_EQ(mouse_driver.show_count, 0);
    call(1);  // shows do not go above 0
    call(2);
    EXPECT_LT(mouse_driver.show_count, 0);
    // This is the second hide in a row, so the first show after it is not enough and the second
    // brings the count back to 0.
    call(2);
    call(1);  // hides nest
    EXPECT_LT(mouse_driver.show_count, 0);
    call(1);
    EXPECT_EQ(mouse_driver.show_count, 0);
    call(0);
    EXPECT_LT(mouse_driver.show_count, 0);
}

TEST_F(MouseDriver, RelativeMotionIsScaledByTheMickeyRatio) {
    call(0);
    call(4, 100, 100);
    // Dots are mickeys times 8 divided by the ratio: 8 * 8 / 16 = 4 across and 8 * 8 / 4 = 16
    // down.
    call(15, 16, 4);  // 16 mickeys per 8 dots across, 4 down
    input_pointer_by(8, 8);
    EXPECT_EQ(mouse_driver.x, 104);
    EXPECT_EQ(mouse_driver.y, 116);
    input_pointer_by(1, 0);
    input_pointer_by(1, 0);  // half a dot each, kept until they make one
    EXPECT_EQ(mouse_driver.x, 105);
    call(15, 0, -3);  // not a ratio: kept as it was
    EXPECT_EQ(mouse_driver.ratio_x, 16);
    EXPECT_EQ(mouse_driver.ratio_y, 4);
}

TEST_F(MouseDriver, RegistersAreSixteenBitsWide) {
    call(0);
    // Only the low 16 bits count, taken as signed: 0xFFFF is -1, which is then clamped to 0, and
    // the extra 0x10000 falls away.
    call(4, 0xFFFF, 0x10000 + 20);  // -1 and 20
    EXPECT_EQ(mouse_driver.x, 0);
    EXPECT_EQ(mouse_driver.y, 20);
}

TEST_F(MouseDriver, AResetKeepsAButtonThatIsHeld) {
    input_button(0, 1);
    call(0);
    EXPECT_EQ(call(3).bx, 1);
}

TEST_F(MouseDriver, WithoutADriverNothingAnswers) {
    mouse_install(0, 0);
    // No register changes, not even ax, so the caller reads back just what it passed in.
    MouseRegs r = call(3, 7, 8);
    EXPECT_EQ(r.ax, 3);
    EXPECT_EQ(r.cx, 7);
    EXPECT_EQ(r.dx, 8);
}

using Keyboard = MachineTest;

TEST_F(Keyboard, TheBufferHoldsSixteenKeysInOrder) {
    // The keys run from 0x1000 to 0x1010, one more than fits. The newest is lost, and the older
    // ones stay in order.
    for (int i = 0; i < 17; i++) input_key(static_cast<uint16_t>(0x1000 + i));
    EXPECT_EQ(int18_key_peek(), 0x1000);
    EXPECT_EQ(int18_key_peek(), 0x1000);  // a look leaves the key
    for (int i = 0; i < 16; i++) EXPECT_EQ(int18_key_read(), 0x1000 + i);
    EXPECT_EQ(int18_key_peek(), 0);  // the seventeenth was dropped
}

TEST_F(Keyboard, AReadWaitsForTheNextKey) {
    // The key comes from inside a poll, so the read returns only if it keeps polling, and so moves
    // machine time on, while the buffer is empty.
    quiet_host_on_poll = [] {
        if (machine_clock.now_ns >= 5 * ms_ns && keyboard_bios.count == 0 && !keyboard_bios.head) {
            input_key(key_enter);
        }
    };
    EXPECT_EQ(int18_key_read(), key_enter);
    EXPECT_GE(machine_clock.now_ns, 5 * ms_ns);
}

TEST_F(Keyboard, TheKeyGroupSenseSeesHeldKeysWithoutTakingAny) {
    input_key(key_tab);
    // A held key and a key word in the buffer are fed separately: sensing sees only the first and
    // leaves the second for the peek at the end.
    input_key_hold(tab_key_group, tab_key_bit, 1);
    EXPECT_EQ(int18_key_sense(1), 0x80);
    EXPECT_EQ(int18_key_sense(0), 0);
    // A group number out of range answers that nothing is held.
    EXPECT_EQ(int18_key_sense(99), 0);
    input_key_hold(tab_key_group, tab_key_bit, 0);
    EXPECT_EQ(int18_key_sense(1), 0);
    EXPECT_EQ(int18_key_peek(), key_tab);
}

TEST_F(Keyboard, DosReadsCharactersAndFlushesTheBuffer) {
    EXPECT_EQ(dos_key_waiting(), 0);
    // The low byte of a key word is the character (0x73 is s), and the high byte the scan code.
    input_key(0x1E73);  // s
    input_key(key_left);
    EXPECT_EQ(dos_key_waiting(), 1);
    EXPECT_EQ(dos_read_char(), 's');
    // A key without a character comes as 0 and then its scan code.
    EXPECT_EQ(dos_read_char(), 0);
    // The buffer is empty by now, but the scan code of the cursor key is still to be read and
    // counts as waiting.
    EXPECT_EQ(dos_key_waiting(), 1);
    EXPECT_EQ(dos_read_char(), 0x3B);
    input_key(key_enter);
    input_key(key_down);
    dos_read_char();
    // The flush below then has two things to drop: this key in the buffer and the pending scan
    // code of the down key.
    input_key(key_esc);
    dos_read_char();  // 0 of the down key, its scan code still to come
    dos_key_flush_buffer();
    EXPECT_EQ(dos_key_waiting(), 0);
    EXPECT_EQ(int18_key_peek(), 0);
}

TEST_F(Keyboard, TheClickBitOfTheWorkByteTurnsOffAndOn) {
    // Another bit is set first to show that muting changes only 0x20: 0x01 becomes 0x21 and then
    // 0x01 again.
    bios_work_byte_set(0x500, 0x01);
    keyboard_beep_mute();
    EXPECT_EQ(bios_work_byte(0x500), 0x21);
    keyboard_beep_unmute();
    EXPECT_EQ(bios_work_byte(0x500), 0x01);
    EXPECT_EQ(bios_work_byte(0x501), 0);
}

using Time = MachineTest;

TEST_F(Time, RetracesCome5642TimesInAHundredSeconds) {
    int64_t t = 0;
    // The period is not a whole number of nanoseconds, about 17,724,211.27. Adding a rounded one
    // 5642 times would miss the 100 seconds by some 1500 ns, so the exact match below needs times
    // worked out from the retrace's index.
    for (int i = 0; i < 5642; i++) t = retrace_time_after(t);
    EXPECT_EQ(t, 100'000'000'000);
    EXPECT_EQ(retrace_index_at(t), 5642);
    EXPECT_EQ(retrace_index_at(t - 1), 5641);
    // A machine that has run for a year and more keeps its retraces.
    const int64_t year = 366LL * 24 * 3600 * 1'000'000'000;
    // A year is about 3.2e16 ns, and that times 5642 no longer fits in 64 bits, so the calculation
    // must not multiply the whole time at once.
    int64_t later = retrace_time_after(year);
    EXPECT_GT(later, year);
    EXPECT_LT(later - year, 17'800'000);
    EXPECT_EQ(retrace_index_at(later), retrace_index_at(year) + 1);
    // Set by hand to a moment within the first frame; the wait must then end exactly at the first
    // retrace.
    machine_clock.now_ns = 5 * ms_ns;
    machine_wait_retrace();
    EXPECT_EQ(machine_clock.now_ns, retrace_time_after(0));
    // The controller's status bit 5 lasts about the first 1.3 ms of a frame.
    EXPECT_EQ(port_in(0xA0) & 0x20, 0x20);
    run_machine_until(machine_clock.now_ns + 2 * ms_ns);
    EXPECT_EQ(port_in(0xA0) & 0x20, 0);
}

TEST_F(Time, DrawingAndPollsCostMachineTime) {
    graphics_memory_cycle();
    // A fresh machine starts at 0; a graphics memory cycle costs 10 microseconds and a poll 20.
    EXPECT_EQ(machine_clock.now_ns, 10'000);
    machine_poll();
    EXPECT_EQ(machine_clock.now_ns, 30'000);
    machine_clock.write_ns = 0;
    graphics_memory_cycle();
    EXPECT_EQ(machine_clock.now_ns, 30'000);
}

// Outside the test because the timer handlers are lambdas without captures.
int ticks;

TEST_F(Time, TheTimerTicksEachPeriodAndATimerWithoutOneIsRefused) {
    ticks = 0;
    // The period is in microseconds: 1000 of them give one tick a millisecond, 10 in the 10 ms
    // below.
    timer_hook([] { ticks++; }, 1000);
    run_machine_until(10 * ms_ns);
    EXPECT_EQ(ticks, 10);
    // Neither a period of 0 nor a missing handler may add a tick or crash at the next poll.
    timer_hook([] { ticks++; }, 0);
    machine_poll();
    timer_hook(nullptr, 1000);
    machine_poll();
    EXPECT_EQ(ticks, 10);
}

int breaks;

TEST_F(Time, TheBreakHandlerRunsAtTheNextPollOnlyOnce) {
    breaks = 0;
    dos_set_break_handler([](int signal_number) {
        EXPECT_EQ(signal_number, signal_interrupt);
        breaks++;
    });
    // The break is only noted here; the handler runs from within machine_poll, which also uses the
    // break up.
    input_break();
    EXPECT_EQ(breaks, 0);
    machine_poll();
    EXPECT_EQ(breaks, 1);
    machine_poll();
    EXPECT_EQ(breaks, 1);
}

TEST_F(Time, ABreakWithoutAHandlerEndsTheProgramWithStatusOne) {
    // The statement runs in a child process, so the exit ends that one and not the test program.
    // The empty pattern accepts whatever is on stderr.
    EXPECT_EXIT(
        {
            input_break();
            machine_poll();
        },
        testing::ExitedWithCode(1), "");
}

TEST_F(Time, ABreakDuringTheHandlerEndsTheProgram) {
    // The second break comes while the handler is still running. It must end the program and not
    // call the handler again, which would recurse without end.
    dos_set_break_handler([](int) {
        input_break();
        machine_poll();
    });
    EXPECT_EXIT(
        {
            input_break();
            machine_poll();
        },
        testing::ExitedWithCode(1), "");
}

int watches;
int64_t watched_at[4];

// The input watch: the first input arms it, later input leaves its time as
// it is, its handler runs once when due, and it is work beside the
// machine's: armed or not, it never shortens an idle step. A step that
// passes its time runs it at that time.
TEST_F(Time, TheInputWatchRunsOnceADelayAfterTheFirstInput) {
    watches = 0;
    int64_t free_step = idle_step_limit() - machine_clock.now_ns;
    input_watch_set(
        [] {
            watched_at[watches++] = machine_clock.watch_ran_ns;
            if (watches == 2) input_watch_arm();
        },
        100);
    int64_t armed_at = machine_clock.now_ns;
    input_key(0x1C0D);
    EXPECT_EQ(idle_step_limit() - machine_clock.now_ns, free_step);
    run_machine_until(armed_at + 50 * ms_ns);
    input_button(0, 1);
    run_machine_until(armed_at + 99 * ms_ns);
    EXPECT_EQ(watches, 0);
    run_machine_until(armed_at + 101 * ms_ns);
    EXPECT_EQ(watches, 1);
    // Armed again by the program itself, and passed over by an idle step:
    // it runs at its own time, and so does the watch it arms as it runs.
    input_watch_arm();
    int64_t due = machine_clock.now_ns + 100 * ms_ns;
    int64_t before = machine_clock.now_ns;
    input_watch_run_until(due + 150 * ms_ns);
    EXPECT_EQ(machine_clock.now_ns, before);
    ASSERT_EQ(watches, 3);
    EXPECT_EQ(watched_at[1], due);
    EXPECT_EQ(watched_at[2], due + 100 * ms_ns);
    input_watch_set(nullptr, 0);
    input_key(0x1C0D);
    run_machine_until(machine_clock.now_ns + 200 * ms_ns);
    EXPECT_EQ(watches, 3);
}

using KitBoxes = MachineTest;

TEST_F(KitBoxes, ABoxOfAllFourPlanesGoesOutAndBackInPlaneOrder) {
    uint8_t* const* planes = graphics_planes();
    for (int p = 0; p < plane_count; p++) {
        // Neighbouring bytes, lines and planes get different values, so a wrong column, line or
        // plane order shows in the checks below.
        for (int i = 0; i < plane_bytes; i++) planes[p][i] = static_cast<uint8_t>(i * 7 + p);
    }
    // Byte columns 2..4 of lines 10..11: 3 x 2 bytes of each plane.
    uint8_t saved[4 * 6 + 1];
    // One guard byte follows the 24 that the box needs; it shows whether the save writes too far.
    saved[24] = 0xAA;
    vram_box_save(2, 10, 4, 11, saved);
    EXPECT_EQ(saved[0], planes[0][10 * 80 + 2]);
    EXPECT_EQ(saved[3], planes[0][11 * 80 + 2]);
    EXPECT_EQ(saved[6], planes[1][10 * 80 + 2]);
    EXPECT_EQ(saved[23], planes[3][11 * 80 + 4]);
    EXPECT_EQ(saved[24], 0xAA);
    // Cleared so that only the restore can bring the bytes back, and so that the columns beside
    // the box, 1 and 5, show any write outside it.
    for (int p = 0; p < plane_count; p++) memset(planes[p], 0, plane_bytes);
    vram_box_restore(2, 10, 4, 11, saved);
    EXPECT_EQ(planes[2][11 * 80 + 3], saved[2 * 6 + 3 + 1]);
    EXPECT_EQ(planes[0][10 * 80 + 1], 0);
    EXPECT_EQ(planes[0][10 * 80 + 5], 0);
}

TEST_F(KitBoxes, ABoxReachingOffTheScreenIsCutToIt) {
    uint8_t* const* planes = graphics_planes();
    memset(planes[0], 0x11, plane_bytes);
    // Only byte columns 78..79 of line 399 lie on the screen: 2 bytes a plane.
    uint8_t saved[4 * 2 + 1];
    saved[8] = 0xAA;
    vram_box_save(78, 399, 200, 500, saved);
    EXPECT_EQ(saved[0], 0x11);
    EXPECT_EQ(saved[8], 0xAA);
    saved[0] = 0x22;
    // The restore must cut the box just as the save did, or it would read the packed bytes at the
    // wrong places.
    vram_box_restore(78, 399, 200, 500, saved);
    EXPECT_EQ(planes[0][399 * 80 + 78], 0x22);
    // Boxes wholly off the screen or upside down move nothing.
    vram_box_save(-10, -10, -1, -1, saved);
    // Column 80 is the first one to the right of the screen.
    vram_box_restore(80, 0, 90, 10, saved);
    vram_box_restore(5, 20, 4, 19, saved);
    EXPECT_EQ(saved[8], 0xAA);
}

using DosFiles = MachineTest;

std::string file_bytes(const std::string& path) {
    std::string bytes;
    // Opened in binary and without the DOS layer, so CR and 0x1A show as they are on the disk.
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return "(none)";
    for (int c; (c = std::fgetc(f)) != EOF;) bytes += static_cast<char>(c);
    std::fclose(f);
    return bytes;
}

TEST_F(DosFiles, TextFilesAreWrittenWithCrLfAndReadUpToCtrlZ) {
    // A Shift_JIS name is the host's UTF-8 name; either slash separates.
    std::string dir = testing::TempDir();
    // The process number keeps test programs running at the same time out of each other's files.
    std::string host_path = dir + "/zired_テスト_" + std::to_string(getpid()) + ".ptn";
    char name[512];
    ASSERT_GE(utf8_to_sjis(host_path.c_str(), name, sizeof name), 0);
    // Going byte by byte cannot damage a character: the second byte of a Shift_JIS pair is 0x40 or
    // more, and the slash is 0x2F.
    for (char* p = name; *p; p++) {
        if (*p == '/') *p = '\\';
    }
    FILE* out;
    ASSERT_EQ(dos_write_open(name, "w", dos_new_file, nullptr, &out), dos_write_opened);
    std::fputs("a\nbc\n", out);
    ASSERT_EQ(dos_write_close(out, 1), 1);
    EXPECT_EQ(file_bytes(host_path), "a\r\nbc\r\n");
    EXPECT_EQ(dos_file_kind(name), dos_regular_file);

    FILE* raw = std::fopen(host_path.c_str(), "ab");
    // The literal is split because the a of "after" would otherwise be read as another hex digit
    // of \x1a.
    std::fputs(
        "d\r\n\x1a"
        "after",
        raw);
    std::fclose(raw);
    FILE* in = dos_fopen(name, "r");
    ASSERT_NE(in, nullptr);
    std::string text;
    for (int c; (c = std::fgetc(in)) != EOF;) text += static_cast<char>(c);
    std::fclose(in);
    // Reading drops the CRs and ends at the 0x1A, so "after" does not appear.
    EXPECT_EQ(text, "a\nbc\nd\n");
    EXPECT_EQ(dos_remove(name), 0);
    EXPECT_EQ(dos_file_kind(name), dos_no_file);
}

}  // namespace
