// The file selector run in-process on the machine model: what the open
// dialog shows of the program's directory, and what a load or a save through
// it changes in the pattern store and the two paths.
#include "files/file_selector.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "display/text_layer.h"
#include "editor/pattern_store.h"
#include "editor_fixture.h"
#include "files/line_input.h"
#include "formats/sjis.h"
#include "input/mouse.h"
#include "machine/key_codes.h"
#include "machine/machine.h"
#include "machine/model.h"
#include "typing_fixture.h"

namespace {

// A user who types into the field while it shows the text cursor, one
// character whenever the buffer is empty, and clicks now and then while it
// does not, to acknowledge messages.
long polls;
// The dialog's text rows 11..14 as the user saw them while the field was open.
int seen_dialog;
uint8_t seen_chars[4][text_columns], seen_attributes[4][text_columns];
uint8_t seen_dots[640 * 400];

void user_poll() {
    polls++;
    if (text_screen.cursor_shown) {
        if (!seen_dialog) {
            memcpy(seen_chars, text_screen.chars[10], sizeof seen_chars);
            memcpy(seen_attributes, text_screen.attributes[10], sizeof seen_attributes);
            display_indices(seen_dots);
            seen_dialog = 1;
        }
        if (const std::vector<uint16_t>* group = group_to_type()) {
            for (uint16_t word : *group) input_key(word);
        }
    } else {
        input_button(0, polls % 50 < 5);
    }
}

uint8_t work_block[16384];

class FileSelector : public MachineTest {
  protected:
    void SetUp() override {
        MachineTest::SetUp();
        quiet_host_on_poll = user_poll;
        check_mouse_driver();
        console_print("%c[>5h", 27);
        far_work_block = work_block;
        typing.clear();
        next_group = 0;
        polls = 0;
        seen_dialog = 0;
    }
    void TearDown() override {
        far_work_block = nullptr;
        MachineTest::TearDown();
    }
};

// The cells of a seen row from column 26, as UTF-8.
std::string seen_row(int row, int cells) {
    char utf8[256];
    sjis_to_utf8_lossy(reinterpret_cast<const char*>(&seen_chars[row - 11][25]), cells, utf8,
                       sizeof utf8);
    return utf8;
}

// The text followed by blanks to fill the cells, one cell a Shift_JIS byte.
std::string padded(const std::string& utf8, int cells) {
    char bytes[256];
    int n = utf8_to_sjis(utf8.c_str(), bytes, sizeof bytes);
    return utf8 + std::string(static_cast<size_t>(cells - n), ' ');
}

TEST_F(FileSelector, TheDirectoryFieldShowsTheEndOfALongDirectory) {
    const std::string b20(20, 'b'), c40(40, 'c'), c28(28, 'c'), d27(27, 'd');
    std::string bu20, bu13;
    for (int i = 0; i < 20; i++) bu20 += "ブ";
    for (int i = 0; i < 13; i++) bu13 += "ブ";
    struct Case {
        std::string dir, shown;
    };
    const Case cases[] = {
        {"/work/zired/", "/work/zired/"},
        {"/" + d27 + "/", "/" + d27 + "/"},
        // From the first whole directory name among the last 29 columns.
        {"/home/someone/projects/retro/pc98/tools/zired/", "retro/pc98/tools/zired/"},
        // The last 29 columns already start with a name.
        {"/aaaaaaaaaa/" + b20 + "/ccccccc/", b20 + "/ccccccc/"},
        // No separator among them but the last: the end of the one name.
        {"/" + c40 + "/", c28 + "/"},
        // A two-byte character is never cut: 28 columns then.
        {"/" + bu20 + "x/", bu13 + "x/"},
    };
    for (const Case& c : cases) {
        SetUp();
        char sjis_dir[program_dir_bytes];
        ASSERT_GE(utf8_to_sjis(c.dir.c_str(), sjis_dir, sizeof sjis_dir), 0);
        strcpy(program_dir, sjis_dir);
        type({key_esc});
        open_file_selector(selector_save);
        ASSERT_TRUE(seen_dialog);
        // Nothing runs past the field.
        EXPECT_EQ(seen_row(14, 30), padded(c.shown, 30)) << c.dir;
        // The directory is white, the titles black.
        EXPECT_EQ(seen_attributes[3][25], 0xE1) << c.dir;
        EXPECT_EQ(seen_row(11, 9), "Save File");
        EXPECT_EQ(seen_attributes[0][25], 0x01);
        EXPECT_EQ(seen_row(13, 17), "Current Directory");
        EXPECT_EQ(seen_attributes[2][25], 0x01);
    }
    program_dir[0] = 0;
}

// The dialog drawn from the layout's numbers: the body, the raised outer and
// the sunken inner frame, and the two dark text boxes with their light edges.
struct ExpectedDialog {
    uint8_t dots[640 * 400] = {};
    void box(int x1, int y1, int x2, int y2, int c) {
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++) dots[y * 640 + x] = static_cast<uint8_t>(c);
    }
    // Top, bottom, left, right: a later side takes the corner.
    void frame(int x1, int y1, int x2, int y2, int top_left, int bottom_right) {
        box(x1, y1, x2, y1, top_left);
        box(x1, y2, x2, y2, bottom_right);
        box(x1, y1, x1, y2, top_left);
        box(x2, y1, x2, y2, bottom_right);
    }
    void text_box(int x1, int y1, int x2, int y2) {
        box(x1, y1, x2, y2, 0);
        box(x1, y2, x2, y2, 7);
        box(x2, y1, x2, y2, 7);
    }
    ExpectedDialog() {
        box(184, 144, 448, 240, 15);
        frame(184, 144, 448, 240, 7, 0);
        frame(192, 152, 440, 232, 0, 7);
        text_box(196, 175, 436, 192);
        text_box(196, 208, 436, 224);
    }
};

TEST_F(FileSelector, TheDialogIsDrawnToTheDot) {
    static const ExpectedDialog expected;
    type({key_esc});
    open_file_selector(selector_load);
    ASSERT_TRUE(seen_dialog);
    int wrong = 0;
    for (int y = 144; y <= 240; y++) {
        for (int x = 184; x <= 448; x++) {
            if (seen_dots[y * 640 + x] != expected.dots[y * 640 + x] && wrong++ < 5) {
                ADD_FAILURE() << "dot " << x << "," << y << " is " << int(seen_dots[y * 640 + x])
                              << ", not " << int(expected.dots[y * 640 + x]);
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(seen_row(11, 9), "Load File");
}

void copy_file(const char* from, const char* to) {
    FILE* in = fopen(from, "rb");
    FILE* out = fopen(to, "wb");
    ASSERT_TRUE(in && out);
    char piece[4096];
    size_t n;
    while ((n = fread(piece, 1, sizeof piece, in)) > 0) fwrite(piece, 1, n, out);
    fclose(in);
    fclose(out);
}

TEST_F(FileSelector, ALoadAndASaveEachChangeOnlyTheirOwnPath) {
    copy_file(ZIRED_SOURCE_DIR "/tests/fixtures/editor/two_colours.ptn", "selector_load.ptn");
    remove("selector_save.ptn");
    reset_store();
    undo_char = 4;
    strcpy(load_path, "first.ptn");
    strcpy(save_path, "keep.ptn");
    host_show_file(save_path);

    type({"selector_load", key_enter});
    open_file_selector(selector_load);
    EXPECT_EQ(undo_char, -1);
    EXPECT_STREQ(load_path, "selector_load.ptn");
    EXPECT_STREQ(save_path, "keep.ptn");
    EXPECT_STREQ(shown_file.name, "keep.ptn");
    EXPECT_EQ(pattern_set.palette[2][1], 15);
    EXPECT_EQ(char_dot(0, 0, 0), 7);
    EXPECT_EQ(char_dot(3, 31, 31), 2);
    // The thumbnails show the set read.
    static uint8_t dots[640 * 400];
    display_indices(dots);
    EXPECT_EQ(dots[21 * 640 + 369], 7);
    EXPECT_EQ(dots[52 * 640 + 499], 2);

    SetUp();
    type({"selector_save", key_enter});
    open_file_selector(selector_save);
    EXPECT_STREQ(save_path, "selector_save.ptn");
    // The window's title follows the file that saves go to.
    EXPECT_STREQ(shown_file.name, "selector_save.ptn");
    EXPECT_STREQ(load_path, "selector_load.ptn");
    FILE* saved = fopen("selector_save.ptn", "r");
    EXPECT_TRUE(saved);
    if (saved) fclose(saved);

    remove("selector_load.ptn");
    remove("selector_save.ptn");
}

}  // namespace
