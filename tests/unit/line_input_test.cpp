// The name field run on the machine model: a user at the keyboard types one
// character at a time whenever the key buffer is empty, a two-byte character
// as its two key words together, and can click the mouse in between.
#include "files/line_input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "display/text_layer.h"
#include "formats/sjis.h"
#include "input/mouse.h"
#include "machine/key_codes.h"
#include "machine/model.h"
#include "machine_fixture.h"
#include "typing_fixture.h"

namespace {

// Not a key word: the left button goes down and, at the next poll, up.
constexpr uint16_t click = 0xFFFF;

int button_down;
long polls;
void (*at_poll)();

void user_poll() {
    polls++;
    if (at_poll) at_poll();
    if (button_down) {
        input_button(0, 0);
        button_down = 0;
        return;
    }
    const std::vector<uint16_t>* group = group_to_type();
    if (!group) return;
    for (uint16_t word : *group) {
        if (word == click) {
            input_button(0, 1);
            button_down = 1;
        } else {
            input_key(word);
        }
    }
}

// The 29 cells of the field as UTF-8, blanks kept.
std::string field_text() {
    char utf8[128];
    const char* cells = reinterpret_cast<const char*>(
        &text_screen.chars[line_field_row - 1][line_field_column - 1]);
    sjis_to_utf8_lossy(cells, line_field_width, utf8, sizeof utf8);
    return utf8;
}

std::string padded(const std::string& utf8) {
    char bytes[128];
    int n = utf8_to_sjis(utf8.c_str(), bytes, sizeof bytes);
    return utf8 + std::string(static_cast<size_t>(line_field_width - n), ' ');
}

class LineInput : public MachineTest {
  protected:
    void SetUp() override {
        MachineTest::SetUp();
        quiet_host_on_poll = user_poll;
        check_mouse_driver();
        typing.clear();
        next_group = 0;
        button_down = 0;
        polls = 0;
        at_poll = nullptr;
        // The editor runs with the text cursor hidden.
        console_print("%c[>5h", 27);
    }
};

const std::string a27(27, 'a'), a28(28, 'a'), a29(29, 'a');

TEST_F(LineInput, KeysEditTheFieldAndEnterGivesWhatItShows) {
    struct Case {
        const char* what;
        std::initializer_list<Keys> keys;
        std::string result;
        std::string field;  // the field when the input ends
    };
    const Case cases[] = {
        {"typing after two cursor-lefts overwrites",
         {"abc", key_left, key_left, "X", key_enter},
         "aXc",
         "aXc"},
        {"Esc gives nothing", {"abc", key_esc}, "", "abc"},
        {"Enter on the empty field gives nothing", {key_enter}, "", ""},
        {"after 29 bytes the keys are dropped", {a29.c_str(), "bc", key_enter}, a29, a29},
        {"a two-byte character at 28 bytes is dropped whole",
         {a28.c_str(), "ブ", "z", key_enter},
         a28 + "z",
         a28 + "z"},
        {"a two-byte character fits at 27 bytes",
         {a27.c_str(), "ブ", key_enter},
         a27 + "ブ",
         a27 + "ブ"},
        {"Delete in the middle closes the gap",
         {"abcd", key_left, key_left, key_left, key_delete, key_enter},
         "acd",
         "acd"},
        {"Backspace in the middle removes the byte before the cursor",
         {"abcd", key_left, key_left, key_backspace, key_enter},
         "acd",
         "acd"},
        {"typing after Backspace in the middle overwrites at the cursor",
         {"abcd", key_left, key_left, key_backspace, "X", key_enter},
         "aXd",
         "aXd"},
        {"Backspace at the end", {"abc", key_backspace, key_enter}, "ab", "ab"},
        {"Backspace at the start does nothing",
         {"ab", key_left, key_left, key_backspace, key_enter},
         "ab",
         "ab"},
        {"the cursor stops at both ends of the text",
         {"ab", key_right, "c", key_left, key_left, key_left, key_left, "X", key_enter},
         "Xbc",
         "Xbc"},
        {"Delete at the end does nothing", {"ab", key_delete, key_enter}, "ab", "ab"},
        {"Tab, cursor up and down, half-width katakana are ignored",
         {"a", key_tab, key_up, key_down, "ｱ", "b", key_enter},
         "ab",
         "ab"},
        {"a click does nothing", {"ab", click, "c", key_enter}, "abc", "abc"},
        {"Japanese text", {"ブロック", key_enter}, "ブロック", "ブロック"},
        // A first byte that no second byte follows (found by fuzzing): the
        // key after it went into the name, a NUL from a cursor key cut the
        // name short, and its scan code came back as a key of its own.
        {"a first byte before a cursor key goes with it",
         {"ab", uint16_t{0x0083}, key_left, "c", key_enter},
         "abc",
         "abc"},
        {"a first byte before a control code goes with it",
         {"ab", uint16_t{0x0083}, key_tab, "c", key_enter},
         "abc",
         "abc"},
    };
    for (const Case& c : cases) {
        SetUp();
        type(c.keys);
        char out[line_edit_bytes];
        memset(out, 'x', sizeof out);
        input_file_name(out);
        char result[128];
        sjis_to_utf8_lossy(out, static_cast<int>(strlen(out)), result, sizeof result);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(field_text(), padded(c.field)) << c.what;
        EXPECT_EQ(next_group, typing.size()) << c.what;
    }
}

TEST_F(LineInput, KeysWaitingWhenTheFieldOpensAreInput) {
    input_key(key_word_of_char('o'));
    input_key(key_word_of_char('k'));
    input_key(key_enter);
    char out[line_edit_bytes];
    input_file_name(out);
    EXPECT_STREQ(out, "ok");
}

// The field opens only when both buttons are up, shows the text cursor while
// it takes keys, and returns only when both buttons are up again.
struct ButtonSeen {
    int keys_before_release;
    int cursor_before_release;
    int cursor_at_end;
    long end_released_at;
};
ButtonSeen seen;

void release_left_late() {
    if (polls == 200) {
        seen.keys_before_release = keyboard_bios.count;
        seen.cursor_before_release = text_screen.cursor_shown;
        input_button(0, 0);
    }
    // Enter has been read: the right button goes down for a while.
    if (polls > 200 && keyboard_bios.count == 0 && seen.end_released_at == 0) {
        seen.cursor_at_end = text_screen.cursor_shown;
        input_button(1, 1);
        seen.end_released_at = polls + 200;
    }
    if (polls == seen.end_released_at) input_button(1, 0);
}

TEST_F(LineInput, TheFieldWaitsForTheButtonsAndShowsTheCursorMeanwhile) {
    seen = {};
    input_button(0, 1);
    input_key(key_word_of_char('a'));
    input_key(key_enter);
    at_poll = release_left_late;
    char out[line_edit_bytes];
    input_file_name(out);
    EXPECT_STREQ(out, "a");
    EXPECT_EQ(seen.keys_before_release, 2);
    EXPECT_EQ(seen.cursor_before_release, 0);
    EXPECT_EQ(seen.cursor_at_end, 1);
    EXPECT_GT(polls, seen.end_released_at);
    EXPECT_EQ(text_screen.cursor_shown, 0);
}

}  // namespace
