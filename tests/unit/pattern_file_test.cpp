/*
 * Drives the pattern file reader, writer and backup against real files in a temporary directory,
 * with the store, screen, clock and input supplied by the model machine. Each test puts known dots
 * and colours into the store or known text into a file, makes one or more calls, then compares the
 * store, the file bytes or the directory listing. The calls that show a message wait for the user,
 * so a poll hook plays that user as machine time passes. Store, plan and recorded problems are
 * globals: they have to be reset before each case, and the plan set after that reset.
 */
#include "files/pattern_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "editor/pattern_store.h"
#include "files/file_names.h"
#include "files/pattern_text.h"
#include "formats/sjis.h"
#include "input/mouse.h"
#include "machine/machine.h"
#include "machine/model.h"
#include "machine_fixture.h"

namespace fs = std::filesystem;

namespace {

// Shows up as the digit 5 in the expected slot strings below and in the rows written from slots
// that no test has filled.
constexpr uint8_t untouched = 5;  // every dot before a read

// A user who plays input at set moments of machine time and, when asked,
// answers every wait for a key with Enter.
struct PlannedInput {
    // A time on machine_clock, not a delay after the previous input, so a plan has to be listed in
    // ascending order: the poll stops at the first entry that is not yet due.
    int64_t at_us;
    int button;  // 0 left, 1 right, or -1 for a key
    // Has no effect for a key, which is simply queued once.
    int down;
};
std::vector<PlannedInput> planned;
size_t next_planned;
bool answer_with_enter;
std::string text_at_press;  // row 24 from column 14 when the first input came

std::string status_text() {
    // Index 23 is row 24 and offset 13 is column 14, as both count from 0. Trailing blanks are
    // cut, so a cleared line gives an empty string.
    const char* row = reinterpret_cast<const char*>(text_screen.chars[23]);
    std::string s(row + 13, row + text_columns);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Runs at each poll of the host. All entries that are due are played in one call, so a long jump
// of the clock loses none of them.
void user_poll() {
    int64_t now_us = machine_clock.now_ns / 1000;
    while (next_planned < planned.size() && planned[next_planned].at_us <= now_us) {
        // Taken before the input is passed on, because that input may end the wait and the message
        // is then wiped from the row.
        if (next_planned == 0) text_at_press = status_text();
        const PlannedInput& p = planned[next_planned++];
        if (p.button < 0) {
            input_key(0x1C0D);
        } else {
            input_button(p.button, p.down);
        }
    }
    // Refills only an empty queue, so at most one automatic Enter is pending however often the
    // program polls.
    if (answer_with_enter && keyboard_bios.count == 0) input_key(0x1C0D);
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string read_bytes(const fs::path& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_bytes(const fs::path& name, const std::string& bytes) {
    // The stream is a temporary, so the file is closed and its bytes are written out by the end of
    // this statement. Existing contents are replaced.
    std::ofstream(name, std::ios::binary) << bytes;
}

// n rows of 32 times the digit.
std::string rows(char digit, int n = char_side) {
    std::string text;
    for (int y = 0; y < n; y++) text += std::string(char_side, digit) + "\n";
    return text;
}
// One character as the file lays it out: 32 rows and an empty line, 33 lines together. The
// expected line numbers below build on that count.
std::string character(char digit) {
    return rows(digit) + "\n";
}

// Every dot of the slot holds value; -1 when they differ.
int uniform_value(int slot) {
    // Starts at 1 because dot 0 is the value that the others are compared with.
    const uint8_t* dots = pattern_set.char_images[slot].dots;
    for (int i = 1; i < char_bytes; i++) {
        if (dots[i] != dots[0]) return -1;
    }
    return dots[0];
}

// Pairs of problem code and line number in the order of the reports, with the first line of the
// file as 1. The comparisons check that order too.
std::vector<std::pair<int, int>> problems;
void record_problem(int problem, int line) {
    problems.emplace_back(problem, line);
}

class PatternFile : public MachineTest {
  protected:
    void SetUp() override {
        MachineTest::SetUp();
        // mkdtemp writes the name it chose over the six X characters, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/zired-ptn.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        previous_dir = fs::current_path();
        // The tests use bare names such as set.ptn, which resolve against the working directory.
        // It belongs to the whole process, so TearDown has to put it back, and does so before it
        // removes the directory.
        fs::current_path(dir);
        quiet_host_on_poll = user_poll;
        reset();
    }
    void TearDown() override {
        fs::current_path(previous_dir);
        fs::remove_all(dir);
        MachineTest::TearDown();
    }

    // A fresh machine and store for each case.
    static void reset() {
        // Only the machine and the store start afresh here. Files stay in the directory, so a test
        // that loops over cases has to write again what the next case relies on.
        machine_reset();
        mouse_init();
        planned.clear();
        next_planned = 0;
        answer_with_enter = true;
        text_at_press.clear();
        problems.clear();
        memcpy(pattern_set.palette, default_palette, sizeof pattern_set.palette);
        // Covers all images of the set, also those that a file never fills, so a stray write into
        // the work or undo slot can be noticed.
        for (CharImage& image : pattern_set.char_images) memset(image.dots, untouched, char_bytes);
        save_count = file_char_count;
        strcpy(save_path, "set.ptn");
        strcpy(load_path, "set.ptn");
    }

    // A picture that tells every slot, row and column apart.
    static void fill_slots() {
        for (int slot = 0; slot <= undo_slot; slot++) {
            for (int x = 0; x < char_side; x++) {
                // The factors for x and y differ, so exchanged axes give another picture. In slot
                // 0 the dot (1, 0) is 3 and the dot (0, 1) is 7; in slot 4 the dot (1, 2) is (4 +
                // 3 + 14) % 16 = 5.
                for (int y = 0; y < char_side; y++)
                    char_dot(slot, x, y) = (slot + 3 * x + 7 * y) % 16;
            }
        }
        for (int i = 0; i < 16; i++) {
            for (int k = 0; k < 3; k++)
                pattern_set.palette[i][k] = static_cast<int16_t>((i + 5 * k) % 16);
        }
    }

    static void save() {
        // The backup has to come first, since the write replaces the file that it keeps.
        make_backup(save_path);
        write_pattern_file();
    }

    // The files in the directory, temporary ones included.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
        // The order in which a directory is listed is unspecified, so the names are sorted to be
        // comparable with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir, previous_dir;
};

struct ReadCase {
    const char* what;
    std::string text;
    int mode;
    std::vector<std::vector<int>> palette;  // {index, R, G, B} that differ from the defaults
    std::string slots;                      // the value of each slot 0..27 afterwards
    std::vector<std::pair<int, int>> problems;
};

TEST_F(PatternFile, ReadsWhatTheSectionsHold) {
    // Most cases reuse this section: entry 3 arriving with 1, 2, 3 proves that reading went on
    // past whatever stood before it.
    const std::string p3 = ".palette\n 3, 1, 2, 3\n/\n";
    const std::string unchanged(char_slot_count, '5');
    const std::string a_first = "A" + unchanged.substr(1);
    const ReadCase cases[] = {
        {"bitdata before palette",
         ".bitdata\n\n" + character('A') + "/\n" + p3,
         1,
         {{3, 1, 2, 3}},
         a_first,
         {}},
        {"only entries 3 and 7",
         ".palette\n 3, 1, 2, 3\n 7, 4, 5, 6\n/\n",
         1,
         {{3, 1, 2, 3}, {7, 4, 5, 6}},
         unchanged,
         {}},
        {"the last of two entries wins",
         ".palette\n 3, 9, 9, 9\n 3, 1, 2, 3\n/\n",
         1,
         {{3, 1, 2, 3}},
         unchanged,
         {}},
        {"mode 0 drops the palette", p3 + ".bitdata\n" + character('A'), 0, {}, a_first, {}},
        {"mode 2 passes over the bitdata",
         ".bitdata\n" + character('A') + "/\n" + p3,
         2,
         {{3, 1, 2, 3}},
         unchanged,
         {}},
        {"a version number in free text",
         "set 1.2 for the game\n" + p3,
         1,
         {{3, 1, 2, 3}},
         unchanged,
         {{problem_unknown_keyword, 1}}},
        {"a keyword with a trailing blank",
         ".palette \n 3, 1, 2, 3\n/\n",
         1,
         {},
         unchanged,
         {{problem_unknown_keyword, 1}, {problem_no_section, 1}}},
        {"a keyword in other letter case",
         ".Palette\n 3, 1, 2, 3\n/\n",
         1,
         {},
         unchanged,
         {{problem_unknown_keyword, 1}, {problem_no_section, 1}}},
        {"a keyword without its dot",
         "palette\n 3, 1, 2, 3\n/\n",
         1,
         {},
         unchanged,
         {{problem_no_section, 1}}},
        {"a keyword line of 200 characters",
         "." + std::string(200, 'x') + "\n" + p3,
         1,
         {{3, 1, 2, 3}},
         unchanged,
         {{problem_unknown_keyword, 1}}},
        {"unpadded numbers and blanks after the commas",
         ".palette\n3,1,2,3\n 7, 4, 5, 6  \n\n   \n/\n",
         1,
         {{3, 1, 2, 3}, {7, 4, 5, 6}},
         unchanged,
         {}},
        {"CR LF line ends and a Ctrl-Z",
         ".palette\r\n 3, 1, 2, 3\r\n/\r\n\x1a.palette\n 4,1,1,1\n",
         1,
         {{3, 1, 2, 3}},
         unchanged,
         {}},
        {"a palette that the text ends", ".palette\n 3, 1, 2, 3", 1, {{3, 1, 2, 3}}, unchanged, {}},
        {"levels and indices out of range",
         ".palette\n16, 1, 1, 1\n 2,16, 0, 0\n 3,-1, 0, 0\n 4,+1, 1, 1\n/\n",
         1,
         {{4, 1, 1, 1}},
         unchanged,
         {{problem_out_of_range, 2}, {problem_out_of_range, 3}, {problem_out_of_range, 4}}},
        {"lines that hold no entry",
         ".palette\n# levels 0/15\n 5 , 1, 1, 1\n 6, 1, 1\n 7, 1, 1, 1 bright\n 8, 1,/\n 9, 1, 1, "
         "1\n",
         1,
         {{7, 1, 1, 1}},
         unchanged,
         {{problem_not_an_entry, 2},
          {problem_not_an_entry, 3},
          {problem_not_an_entry, 4},
          {problem_not_an_entry, 5},
          {problem_not_an_entry, 6}}},
        {"30 characters fill slots 0 to 26",
         [] {
             std::string t = ".bitdata\n";
             for (int i = 0; i < 30; i++) t += character("0123456789ABCDEF"[i % 16]);
             return t;
         }(),
         1,
         {},
         "0123456789ABCDEF0123456789A5",
         // Each row of the three characters that no slot takes is passed over.
         [] {
             std::vector<std::pair<int, int>> stray;
             for (int line = 2 + 27 * 33; line < 2 + 30 * 33; line++) {
                 if ((line - 2) % 33 != 32) stray.push_back({problem_stray_row, line});
             }
             return stray;
         }()},
        {"characters without and with several empty lines between them",
         ".bitdata\n" + rows('1') + rows('2') + "\n\n\n" + rows('3') + "/\n",
         1,
         {},
         "1235" + unchanged.substr(4),
         {}},
        {"lower-case digits", ".bitdata\n" + character('c'), 1, {}, "C" + unchanged.substr(1), {}},
        {"a last row without its line end",
         ".bitdata\n" + rows('1') + rows('2', 31) + std::string(32, '2'),
         1,
         {},
         "12" + unchanged.substr(2),
         {}},
        {"a character cut short",
         ".bitdata\n" + character('1') + rows('2', 10),
         1,
         {},
         "1" + unchanged.substr(1),
         {{problem_cut_short, 35}}},
        {"no sections at all", "nothing here\n", 1, {}, unchanged, {{problem_no_section, 1}}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        write_bytes("in.ptn", c.text);
        // The result is 1 even for texts with problems: those are only reported, and the usable
        // parts still count.
        ASSERT_EQ(read_pattern_file("in.ptn", c.mode, record_problem), 1);
        int16_t expected[16][3];
        // Starts from the defaults, so an entry that the case does not list must have kept its
        // colour.
        memcpy(expected, default_palette, sizeof expected);
        for (const auto& e : c.palette) {
            for (int k = 0; k < 3; k++) expected[e[0]][k] = static_cast<int16_t>(e[k + 1]);
        }
        EXPECT_EQ(memcmp(expected, pattern_set.palette, sizeof expected), 0);
        std::string slots;
        for (int slot = 0; slot < char_slot_count; slot++) {
            int v = uniform_value(slot);
            // A slot with mixed dots becomes a question mark, which matches no expected string. A
            // character read only in part would show up this way.
            slots += v < 0 ? '?' : "0123456789ABCDEF"[v];
        }
        EXPECT_EQ(slots, c.slots);
        EXPECT_EQ(uniform_value(undo_slot), untouched);
        EXPECT_EQ(problems, c.problems);
    }
}

TEST_F(PatternFile, DamagedRowsStayInTheirPlace) {
    std::string text = ".bitdata\n";
    // The three damaged rows and the 29 that follow make up the 32 rows of slot 0. If a damaged
    // row were skipped instead of counted, a row of D would move up into slot 0 and both later
    // checks, at (31, 31) and of slot 1, would fail.
    text += "AAAA\n";                               // short: the rest is 0
    text += std::string(40, 'B') + "\n";            // long: the rest is dropped
    text += "12G4 " + std::string(27, '3') + "\n";  // "G" and " " count as 0
    text += rows('C', 29);
    text += character('D');
    write_bytes("in.ptn", text);
    ASSERT_EQ(read_pattern_file("in.ptn", read_palette_and_images, record_problem), 1);
    EXPECT_EQ(char_dot(0, 3, 0), 10);
    EXPECT_EQ(char_dot(0, 4, 0), 0);
    EXPECT_EQ(char_dot(0, 31, 1), 11);
    const int row2[] = {1, 2, 0, 4, 0, 3};
    // Column 4 is the blank and column 2 the G. Both read as 0 without shifting the digits after
    // them, and the two together give one report for the line.
    for (int x = 0; x < 6; x++) EXPECT_EQ(char_dot(0, x, 2), row2[x]) << x;
    EXPECT_EQ(char_dot(0, 31, 31), 12);
    EXPECT_EQ(uniform_value(1), 13);
    const std::vector<std::pair<int, int>> expected = {
        {problem_short_row, 2}, {problem_long_row, 3}, {problem_non_hex_digit, 4}};
    EXPECT_EQ(problems, expected);
}

TEST_F(PatternFile, ReportsEveryProblemWithItsLine) {
    // The path starts at the source directory because SetUp has moved the working directory away
    // from it.
    ASSERT_EQ(read_pattern_file(ZIRED_SOURCE_DIR "/tests/fixtures/ptn/damaged.ptn",
                                read_palette_and_images, record_problem),
              1);
    const std::vector<std::pair<int, int>> expected = {
        {problem_unknown_keyword, 1}, {problem_out_of_range, 4}, {problem_not_an_entry, 5},
        {problem_short_row, 8},       {problem_long_row, 9},     {problem_non_hex_digit, 10},
        {problem_cut_short, 41},
    };
    EXPECT_EQ(problems, expected);
    EXPECT_EQ(pattern_set.palette[1][2], default_palette[1][2]);
    EXPECT_EQ(char_dot(0, 31, 1), 1);
    EXPECT_EQ(uniform_value(1), untouched);
}

TEST_F(PatternFile, ANameWithoutAPatternGivesZero) {
    fs::create_directory("folder.ptn");
    fs::remove("none.ptn");
    for (const char* name : {"folder.ptn", "none.ptn", "missing/set.ptn"}) {
        EXPECT_EQ(read_pattern_file(name, read_palette_and_images), 0) << name;
    }
    EXPECT_EQ(uniform_value(0), untouched);
}

TEST_F(PatternFile, WritesTheLayoutToTheByte) {
    memset(pattern_set.char_images[0].dots, 0, char_bytes);
    // Rows go along x in the file: (1, 0) is the second digit of the first row.
    char_dot(0, 1, 0) = 15;
    char_dot(0, 0, 1) = 3;
    write_pattern_file();
    std::string bytes = read_bytes("set.ptn");
    // 241 bytes come before the first row. Each character takes 32 rows of 34 bytes and an empty
    // line of 2, so 1090 bytes, and the closing slash line takes 3: 241 + 27 * 1090 + 3 = 29674.
    EXPECT_EQ(bytes.size(), 29674u);
    const std::string head =
        "\r\n.palette\r\n\r\n"
        " 0, 0, 0, 0\r\n 1, 0, 0,15\r\n 2,15, 0, 0\r\n 3,15, 0,15\r\n"
        " 4, 0,15, 0\r\n 5, 0,15,15\r\n 6,15,15, 0\r\n 7,15,15,15\r\n"
        " 8, 7, 7, 7\r\n 9, 0, 0,10\r\n10,10, 0, 0\r\n11,10, 0,10\r\n"
        "12, 0,10, 0\r\n13, 0,10,10\r\n14,10,10, 0\r\n15,10,10,10\r\n"
        "\r\n/\r\n\r\n.bitdata\r\n\r\n"
        "0F000000000000000000000000000000\r\n"
        "30000000000000000000000000000000\r\n";
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    const std::string tail = std::string(32, '5') + "\r\n\r\n/\r\n";
    EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);

    save_count = 5;
    write_pattern_file();
    // The same sum with five characters: 241 + 5 * 1090 + 3 = 5694.
    EXPECT_EQ(read_bytes("set.ptn").size(), 5694u);
}

TEST_F(PatternFile, WhatIsWrittenReadsBack) {
    fill_slots();
    // A full copy, needed because the store itself is overwritten with 9 and cleared colours
    // before reading back. Otherwise a reader that did nothing would pass.
    const PatternSet written = pattern_set;
    write_pattern_file();
    for (CharImage& image : pattern_set.char_images) memset(image.dots, 9, char_bytes);
    memset(pattern_set.palette, 0, sizeof pattern_set.palette);
    ASSERT_EQ(read_pattern_file(save_path, read_palette_and_images), 1);
    EXPECT_EQ(memcmp(pattern_set.palette, written.palette, sizeof written.palette), 0);
    for (int slot = 0; slot < file_char_count; slot++) {
        EXPECT_EQ(memcmp(&pattern_set.char_images[slot], &written.char_images[slot], char_bytes),
                  0);
    }
    // The work slot is not part of the file, so it still holds the filler.
    EXPECT_EQ(uniform_value(work_slot), 9);

    save_count = 5;
    write_pattern_file();
    for (CharImage& image : pattern_set.char_images) memset(image.dots, 9, char_bytes);
    ASSERT_EQ(read_pattern_file(save_path, read_palette_and_images), 1);
    EXPECT_EQ(memcmp(&pattern_set.char_images[4], &written.char_images[4], char_bytes), 0);
    // With five characters saved, slots 0 to 4 come back and everything from slot 5 on keeps the
    // filler.
    for (int slot = 5; slot < char_slot_count; slot++) EXPECT_EQ(uniform_value(slot), 9) << slot;
}

TEST_F(PatternFile, TheBackupHoldsThePreviousSave) {
    save();  // a new file: nothing to keep
    EXPECT_EQ(files(), std::vector<std::string>{"set.ptn"});
    const std::string first = read_bytes("set.ptn");
    fill_slots();
    save();
    EXPECT_EQ(read_bytes("set.bak"), first);
    EXPECT_NE(read_bytes("set.ptn"), first);
    const std::string second = read_bytes("set.ptn");
    // Saves an unchanged store, so afterwards the backup and the file hold the same bytes.
    save();
    EXPECT_EQ(read_bytes("set.bak"), second);

    // A .bak is its own backup name: it is saved over, and nothing else made.
    strcpy(save_path, "set.bak");
    char_dot(0, 0, 0) = 15;
    save();
    // 241 is the length of everything before the first row, so this is the digit of dot (0, 0).
    EXPECT_EQ(read_bytes("set.bak")[241], 'F');  // the first dot of the first row
    EXPECT_EQ(files(), (std::vector<std::string>{"set.bak", "set.ptn"}));
}

TEST_F(PatternFile, SavingReplacesWhatALinkStandsForAndKeepsItsMode) {
    fs::create_directory("real");
    write_bytes("real/set.ptn", "old");
    chmod("real/set.ptn", 0640);
    fs::create_symlink("real/set.ptn", "set.ptn");
    write_pattern_file();
    EXPECT_TRUE(fs::is_symlink("set.ptn"));
    EXPECT_EQ(read_bytes("real/set.ptn").size(), 29674u);
    struct stat st;
    ASSERT_EQ(stat("real/set.ptn", &st), 0);
    // The mask drops the file type bits, leaving the permissions to compare.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(files(), (std::vector<std::string>{"real", "set.ptn"}));
    // One entry in the target's directory means that no temporary file was left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator("real"), fs::directory_iterator()), 1);
}

// Each outcome of a save or a load with its text, and whether it waits for
// the button to come up again after the press.
struct MessageCase {
    const char* what;
    const char* path;
    bool load;
    std::string text;
    bool waits_for_release;
};

TEST_F(PatternFile, EachOutcomeIsShownAndAcknowledged) {
    const MessageCase cases[] = {
        {"saved", "set.ptn", false, "set.ptnに記録しました（何か押してね）", true},
        {"no such folder", "none/set.ptn", false,
         "セーブファイルがオープンできない！（何か押してね）", false},
        {"a folder", "folder", false, "セーブファイルがオープンできない！（何か押してね）", false},
        {"a full disk", "/dev/full", false, "セーブファイルに書き込めない！（何か押してね）",
         false},
        {"loaded", "set.ptn", true, "set.ptnから読み込みました（何か押してね）", true},
        {"no such file", "none.ptn", true, "パターンファイルがオープンできない！（何か押してね）",
         false},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        answer_with_enter = false;
        // Later cases find the folder already there, which create_directory accepts without an
        // error.
        fs::create_directory("folder");
        write_bytes("set.ptn", ".palette\n 3, 1, 2, 3\n/\n");
        strcpy(c.load ? load_path : save_path, c.path);
        // The button is down when the message comes; the key typed before it
        // and the first release do not answer it, the press at 20 ms does.
        input_button(0, 1);
        input_key(0x1C0D);
        planned = {{5000, 0, 0}, {20000, 0, 1}, {60000, 0, 0}};
        if (c.load) {
            load_pattern_file();
        } else {
            // Only a success waits for the release, and only it gives 1.
            EXPECT_EQ(write_pattern_file(), c.waits_for_release ? 1 : 0);
        }
        int64_t returned_us = machine_clock.now_ns / 1000;
        // The screen holds Shift-JIS bytes, so the expected text is converted before the
        // comparison.
        EXPECT_EQ(text_at_press, sjis(c.text.c_str()));
        EXPECT_GE(returned_us, 20000);
        // The button is released at 60 ms. After a success the call returns no earlier than that;
        // after a failure it returns on the press alone.
        EXPECT_EQ(returned_us >= 60000, c.waits_for_release);
        EXPECT_EQ(status_text(), "");
        EXPECT_EQ(keyboard_bios.count, 0);
    }
}

TEST_F(PatternFile, ALongNameLeavesNothingOnTheBottomRow) {
    dos_console_write("\x1b[>1h", 5);  // the function-key row hidden, as in the editor
    // The name takes 64 columns and the 15 double-width characters of the success message 30 more.
    // Those 94 columns do not fit on row 24 from column 14, and the rest must not stay behind on
    // row 25.
    std::string name = std::string(60, 'n') + ".ptn";
    strcpy(save_path, name.c_str());
    write_pattern_file();
    for (int column = 0; column < text_columns; column++) {
        EXPECT_EQ(text_screen.chars[24][column], ' ') << column;
    }
}

// Writes beyond this many bytes fail as on a full disk.
class DiskLimit {
  public:
    explicit DiskLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with an error that the program can handle.
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered. An ordinary process could not raise the hard limit
        // again, and the destructor has to restore the old value.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previous_);
    }

  private:
    rlimit saved_;
    sighandler_t previous_;
};

TEST_F(PatternFile, AFailedSaveLeavesTheFileAndItsBackup) {
    // One character gives a file of 1334 bytes, well under the limit set below, while the full set
    // of 29674 bytes goes past it.
    save_count = 1;
    save();
    // The first save finds nothing to keep, so it takes a second one to create the backup.
    save();
    const std::string ptn = read_bytes("set.ptn"), bak = read_bytes("set.bak");
    save_count = file_char_count;
    fill_slots();
    {
        // The limit applies to every file the process writes, so the block ends it before the
        // checks and the later save.
        DiskLimit full(10000);
        // With automatic answers off, the planned key is the only input, and the text recorded
        // when it comes is the failure message.
        answer_with_enter = false;
        planned = {{1000, -1, 1}};
        write_pattern_file();
    }
    EXPECT_EQ(text_at_press, sjis("セーブファイルに書き込めない！（何か押してね）"));
    EXPECT_EQ(read_bytes("set.ptn"), ptn);
    EXPECT_EQ(read_bytes("set.bak"), bak);
    EXPECT_EQ(files(), (std::vector<std::string>{"set.bak", "set.ptn"}));

    // A backup that does not fit keeps the one before it.
    answer_with_enter = true;
    // Makes set.ptn larger than the limit without touching the backup, so the copy that follows
    // has to fail partway.
    write_pattern_file();
    {
        DiskLimit full(10000);
        EXPECT_EQ(make_backup(save_path), backup_failed);
    }
    EXPECT_EQ(read_bytes("set.bak"), bak);
    EXPECT_EQ(files(), (std::vector<std::string>{"set.bak", "set.ptn"}));
}

}  // namespace
