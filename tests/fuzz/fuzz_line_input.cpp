// The name field fed with any key words through the machine's key buffer, a
// word whenever the buffer has room, then Enter until the field ends. It must
// end, give at most its size in bytes, and show in its cells exactly the text
// it gives, with the console cursor still on its row.
#include <cstdint>
#include <cstring>
#include <vector>

#include "display/text_layer.h"
#include "files/line_input.h"
#include "input/mouse.h"
#include "machine/host.h"
#include "machine/model.h"
#include "tests/fuzz/fuzz_support.h"

enum { key_enter_word = 0x1C0D, polls_per_key = 10000 };

static const uint8_t* keys;
static size_t key_count, next_key;
static long polls, poll_limit;
static std::vector<uint16_t> pushed;  // every word that went into the buffer

static void push(uint16_t word) {
    if (keyboard_bios.count == key_buffer_size) return;
    input_key(word);
    pushed.push_back(word);
}

static void typing_poll() {
    FUZZ_CHECK(++polls < poll_limit);
    if (keyboard_bios.count == key_buffer_size) return;
    // The buffer fills as a fast typist would fill it: up to the brim.
    while (next_key < key_count && keyboard_bios.count < key_buffer_size) {
        uint16_t word = static_cast<uint16_t>(keys[2 * next_key] << 8 | keys[2 * next_key + 1]);
        next_key++;
        // A word of 0 is no key: the BIOS never hands it over.
        if (word) push(word);
    }
    if (next_key == key_count && keyboard_bios.count == 0) push(key_enter_word);
}
static void no_wait() {}
static void no_pointer(int, int) {}
static void no_beeper(int, int) {}
static int keep_status(int status) {
    return status;
}
static const Host typing_host = {typing_poll, no_wait, no_pointer, no_beeper, keep_status};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    int max = 1 + data[0] % line_field_width;
    int whole_field = data[0] >= 0x80;
    keys = data + 1;
    key_count = (size - 1) / 2;
    next_key = 0;
    polls = 0;
    pushed.clear();
    poll_limit = static_cast<long>(key_count + 16) * polls_per_key;

    machine_reset();
    host = &typing_host;
    console_to_stdout = 0;
    check_mouse_driver();
    console_print("%c[>5h", 27);
    char out[line_edit_bytes];
    memset(out, 0x55, sizeof out);
    if (whole_field) {
        max = line_field_width;
        input_file_name(out);
    } else {
        text_cursor_to(line_field_column, line_field_row);
        edit_line(out, max);
    }
    size_t length = strnlen(out, sizeof out);
    FUZZ_CHECK(length < sizeof out);
    FUZZ_CHECK(length <= static_cast<size_t>(max));
    // The field ends on the last key it took, Enter or Esc; Esc gives nothing.
    size_t taken = pushed.size() - static_cast<size_t>(keyboard_bios.count);
    FUZZ_CHECK(taken >= 1);
    int last = pushed[taken - 1] & 0xFF;
    FUZZ_CHECK(last == 13 || last == 27);
    if (last == 27) {
        FUZZ_CHECK(length == 0);
        return 0;
    }
    const uint8_t* cells = &text_screen.chars[line_field_row - 1][line_field_column - 1];
    FUZZ_CHECK(memcmp(cells, out, length) == 0);
    for (int i = static_cast<int>(length); i < line_field_width; i++) FUZZ_CHECK(cells[i] == ' ');
    FUZZ_CHECK(text_screen.row == line_field_row - 1);
    return 0;
}
