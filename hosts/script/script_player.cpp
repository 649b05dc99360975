// The script player: each event of the compiled timeline is played at the
// first poll at or after its time. Input goes to the machine as the host's
// own would; shots, dumps and expectations look at the machine as it is.
#include "hosts/script/script_player.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "formats/png_write.h"
#include "formats/sjis.h"
#include "machine/host.h"
#include "machine/key_codes.h"
#include "machine/model.h"

void (*script_input_played)(const ScriptEvent& event);

static Script script;
static size_t next_event;
static int named;
static int stopped;
static int expect_failed;
static int glide_from_x, glide_from_y;

static uint32_t frame[screen_width * screen_height];
static uint8_t indices[screen_width * screen_height];

static void report_expect(int line, const std::string& expected, const std::string& found) {
    fprintf(stderr, "script line %d: expected %s, found %s\n", line, expected.c_str(),
            found.c_str());
    expect_failed = 1;
    stopped = 1;
    input_break();
}

static void write_indices(const char* path) {
    display_indices(indices);
    FILE* f = fopen(path, "wb");
    if (!f) {
        fprintf(stderr, "cannot write %s\n", path);
        return;
    }
    fprintf(f, "P5\n%d %d\n255\n", screen_width, screen_height);
    fwrite(indices, 1, sizeof indices, f);
    fclose(f);
}

// The text row as the screen shows it, in Shift_JIS: hidden cells as blanks.
static void row_bytes(int row, char* out) {
    for (int c = 0; c < text_columns; c++) {
        uint8_t ch = text_screen.chars[row][c];
        out[c] = static_cast<char>((text_screen.attributes[row][c] & 1) ? ch : ' ');
    }
    out[text_columns] = 0;
}

static void write_text(const char* path) {
    FILE* f = fopen(path, "wb");
    if (!f) {
        fprintf(stderr, "cannot write %s\n", path);
        return;
    }
    for (int r = 0; r < text_rows; r++) {
        char bytes[text_columns + 1];
        row_bytes(r, bytes);
        char utf8[text_columns * 4 + 1];
        int n = sjis_to_utf8_lossy(bytes, text_columns, utf8, sizeof utf8);
        while (n > 0 && utf8[n - 1] == ' ') n--;
        fwrite(utf8, 1, static_cast<size_t>(n > 0 ? n : 0), f);
        fputc('\n', f);
    }
    fclose(f);
}

static void expect_text(const ScriptEvent& e) {
    char wanted[512];
    int length = utf8_to_sjis(e.text.c_str(), wanted, sizeof wanted);
    char bytes[text_columns + 1];
    row_bytes(e.a - 1, bytes);
    int column = e.b - 1;
    int available = text_columns - column;
    int take = length < available ? length : available;
    if (length >= 0 && length <= available && memcmp(bytes + column, wanted, length) == 0) return;
    char found[text_columns * 4 + 1];
    int n = sjis_to_utf8_lossy(bytes + column, take > 0 ? take : 0, found, sizeof found);
    found[n > 0 ? n : 0] = 0;
    report_expect(
        e.line,
        "text '" + e.text + "' at row " + std::to_string(e.a) + " column " + std::to_string(e.b),
        "'" + std::string(found) + "'");
}

static void run_event(const ScriptEvent& e) {
    switch (e.action) {
        case act_move:
            input_pointer_to(e.a, e.b);
            break;
        case act_glide:
            if (e.c == 1) {
                glide_from_x = mouse_driver.x;
                glide_from_y = mouse_driver.y;
            }
            input_pointer_to(glide_from_x + (e.a - glide_from_x) * e.c / e.d,
                             glide_from_y + (e.b - glide_from_y) * e.c / e.d);
            break;
        case act_press:
        case act_release:
            input_button(e.a, e.action == act_press);
            break;
        case act_key:
            input_key(static_cast<uint16_t>(e.a));
            break;
        case act_hold:
            input_key_hold(tab_key_group, tab_key_bit, e.a);
            break;
        case act_break:
            input_break();
            break;
        case act_close:
            input_close();
            break;
        case act_shot:
            write_screen_shot(e.text.c_str(), e.a);
            break;
        case act_indices:
            write_indices(e.text.c_str());
            break;
        case act_text:
            write_text(e.text.c_str());
            break;
        case act_expect_text:
            expect_text(e);
            break;
        case act_expect_pixel: {
            display_indices(indices);
            int found = indices[e.b * screen_width + e.a];
            if (found != e.c) {
                report_expect(e.line,
                              "pixel " + std::to_string(e.a) + " " + std::to_string(e.b) +
                                  " of colour " + std::to_string(e.c),
                              "colour " + std::to_string(found));
            }
            break;
        }
        case act_expect_palette: {
            const uint8_t* p = graphics_hw.palette[e.a];
            if (p[0] != e.b || p[1] != e.c || p[2] != e.d) {
                report_expect(
                    e.line,
                    "palette " + std::to_string(e.a) + " = " + std::to_string(e.b) + " " +
                        std::to_string(e.c) + " " + std::to_string(e.d),
                    std::to_string(p[0]) + " " + std::to_string(p[1]) + " " + std::to_string(p[2]));
            }
            break;
        }
        case act_expect_pointer:
            if (mouse_driver.x != e.a || mouse_driver.y != e.b) {
                report_expect(
                    e.line, "pointer " + std::to_string(e.a) + " " + std::to_string(e.b),
                    std::to_string(mouse_driver.x) + " " + std::to_string(mouse_driver.y));
            }
            break;
    }
}

int write_screen_shot(const char* path, int with_pointer) {
    compose_frame(frame, with_pointer);
    if (write_png(path, frame, screen_width, screen_height) != 0) {
        fprintf(stderr, "cannot write %s\n", path);
        return -1;
    }
    return 0;
}

static int is_input(ScriptAction action) {
    return action <= act_close;
}

void script_player_run_due(int64_t now_ns) {
    while (!stopped && next_event < script.events.size() &&
           script.events[next_event].at_ns <= now_ns) {
        const ScriptEvent& e = script.events[next_event++];
        run_event(e);
        if (is_input(e.action) && script_input_played) script_input_played(e);
    }
}

void script_player_finish() {
    // The program has ended: the checks and dumps still to come look at the
    // machine as it was left; input has no one left to reach.
    while (!stopped && next_event < script.events.size()) {
        const ScriptEvent& e = script.events[next_event++];
        if (!is_input(e.action)) run_event(e);
    }
}

int64_t script_player_next_ns() {
    if (stopped || next_event >= script.events.size()) return INT64_MAX;
    return script.events[next_event].at_ns;
}

int64_t script_player_end_ns() {
    return script.end_ns;
}
int script_player_failed() {
    return expect_failed;
}
int script_player_named() {
    return named;
}

int script_player_load(const char* path) {
    script = Script{};
    next_event = 0;
    stopped = expect_failed = named = 0;
    if (!path || !*path) return 0;
    named = 1;
    FILE* f = fopen(path, "rb");
    if (!f) {
        fprintf(stderr, "cannot read the script %s\n", path);
        return 2;
    }
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    fclose(f);
    std::string error;
    if (script_parse(text.data(), text.size(), &script, &error) != 0) {
        fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    return 0;
}
