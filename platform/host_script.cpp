// The headless host: machine time is virtual and the script says what happens
// when. It writes screenshots, dumps and the beeper's sound, checks the
// script's expectations, and ends a run whose script has run out.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/host.h"
#include "platform/model.h"
#include "platform/script.h"
#include "platform/sjis.h"
#include "platform/wav_out.h"

// Machine time left to the program after the script's end before headless_poll breaks it off: 10
// s.
static const int64_t grace_after_script_ns = 10'000'000'000;

static Script script;
// Index of the first event not yet run.
static size_t next_event;
static int active;  // started for a run of the program (not for a unit test)
// Set by the first failed expectation; the events after it are not run.
static int stopped;
// Remembered until headless_finish, which turns it into the exit status.
static int expect_failed;
// Keeps the message and the break at the script's end from being repeated at each later poll.
static int end_announced;
// Where the pointer stood at the first step of a glide. The steps are separate events, possibly in
// different polls, so the start has to outlive run_event.
static int glide_from_x, glide_from_y;

static uint32_t frame[screen_width * screen_height];
// Shared by write_indices and the pixel expectation; each fills it anew before reading it.
static uint8_t indices[screen_width * screen_height];

// The break asks the program to end, while stopped holds back the remaining events, so only the
// first mismatch is reported.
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
    // A binary PGM with the colour numbers themselves as grey values. They reach only 15 of 255,
    // so the picture looks almost black, but each byte is the exact number.
    fprintf(f, "P5\n%d %d\n255\n", screen_width, screen_height);
    fwrite(indices, 1, sizeof indices, f);
    fclose(f);
}

// The text row as the screen shows it, in Shift_JIS: hidden cells as blanks.
static void row_bytes(int row, char* out) {
    for (int c = 0; c < text_columns; c++) {
        uint8_t ch = text_screen.chars[row][c];
        // Bit 0 of the attribute is the one compose_text tests before it draws a cell.
        out[c] = static_cast<char>((text_screen.attributes[row][c] & 1) ? ch : ' ');
    }
    // out therefore needs text_columns + 1 bytes.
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
        // A row with nothing left after its trailing blanks are cut still gets its newline, so
        // line numbers in the file match the screen's rows.
        int n = sjis_to_utf8_lossy(bytes, text_columns, utf8, sizeof utf8);
        while (n > 0 && utf8[n - 1] == ' ') n--;
        fwrite(utf8, 1, static_cast<size_t>(n > 0 ? n : 0), f);
        fputc('\n', f);
    }
    fclose(f);
}

// The comparison is made in Shift_JIS because there one byte is one cell: a two-byte character
// counts as two columns, as on the screen. Rows and columns in the script start at 1.
static void expect_text(const ScriptEvent& e) {
    char wanted[512];
    int length = utf8_to_sjis(e.text.c_str(), wanted, sizeof wanted);
    char bytes[text_columns + 1];
    row_bytes(e.a - 1, bytes);
    int column = e.b - 1;
    int available = text_columns - column;
    // For the report, as many cells are shown as were wanted, cut at the end of the row.
    int take = length < available ? length : available;
    // The length is tested before memcmp so that the comparison stays within the row; a text too
    // long for the rest of the row counts as a mismatch.
    if (length >= 0 && length <= available && memcmp(bytes + column, wanted, length) == 0) return;
    char found[text_columns * 4 + 1];
    int n = sjis_to_utf8_lossy(bytes + column, take > 0 ? take : 0, found, sizeof found);
    found[n > 0 ? n : 0] = 0;
    report_expect(e.line,
                  "text '" + e.text + "' at row " + std::to_string(e.a) + " column " +
                      std::to_string(e.b),
                  "'" + std::string(found) + "'");
}

static void run_event(const ScriptEvent& e) {
    switch (e.action) {
        case act_move:
            input_pointer_to(e.a, e.b);
            break;
        case act_glide:
            // Step 1 of a glide fixes its start; the later steps reckon from there and not from
            // where the pointer is by then.
            if (e.c == 1) {
                glide_from_x = mouse_driver.x;
                glide_from_y = mouse_driver.y;
            }
            // Step c of d, always measured from the start, so rounding does not add up and the
            // last step lands on the target. From 100 to 200 in 3 steps gives 133, 166 and 200.
            input_pointer_to(glide_from_x + (e.a - glide_from_x) * e.c / e.d,
                             glide_from_y + (e.b - glide_from_y) * e.c / e.d);
            break;
        case act_press:
        case act_release:
            // Press and release share this call, with 1 for a press and 0 for a release.
            input_button(e.a, e.action == act_press);
            break;
        case act_key:
            input_key(static_cast<uint16_t>(e.a));
            break;
        case act_hold:
            input_key_hold(1, 7, e.a);
            break;
        case act_break:
            input_break();
            break;
        case act_close:
            input_close();
            break;
        case act_shot:
            // e.a decides whether the mouse pointer is in the picture.
            compose_frame(frame, e.a);
            if (write_png(e.text.c_str(), frame, screen_width, screen_height) != 0) {
                fprintf(stderr, "cannot write %s\n", e.text.c_str());
            }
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
            // Looks at the colour number in the graphics page, so palette changes, text and the
            // cursor do not affect the result.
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
            // Compares the registers' own levels, not the colours compose_frame makes of them.
            const uint8_t* p = graphics_hw.palette[e.a];
            if (p[0] != e.b || p[1] != e.c || p[2] != e.d) {
                report_expect(e.line,
                              "palette " + std::to_string(e.a) + " = " + std::to_string(e.b) +
                                  " " + std::to_string(e.c) + " " + std::to_string(e.d),
                              std::to_string(p[0]) + " " + std::to_string(p[1]) + " " +
                                  std::to_string(p[2]));
            }
            break;
        }
        case act_expect_pointer:
            // Only the position counts; a hidden pointer is compared as well.
            if (mouse_driver.x != e.a || mouse_driver.y != e.b) {
                report_expect(e.line, "pointer " + std::to_string(e.a) + " " + std::to_string(e.b),
                              std::to_string(mouse_driver.x) + " " +
                                  std::to_string(mouse_driver.y));
            }
            break;
    }
}

// Runs everything that has come due by this poll, in the script's order. An event waits for those
// before it, even if its own time has come.
static void headless_poll() {
    if (!active) return;
    int64_t now = machine_clock.now_ns;
    // stopped is tested again for each event because the one just run may have set it, which holds
    // back others due at the same poll.
    while (!stopped && next_event < script.events.size() && script.events[next_event].at_ns <= now) {
        run_event(script.events[next_event++]);
    }
    // The grace time starts at the script's end, not at its last event, and the break is sent only
    // after all events have run.
    if (!end_announced && next_event >= script.events.size() &&
        now >= script.end_ns + grace_after_script_ns) {
        end_announced = 1;
        fprintf(stderr, "script ended; program still running\n");
        input_break();
    }
}

// With virtual time there is nothing to wait for, and no window in which to move a pointer; these
// two only fill their places in headless_host.
static void headless_first_wait() {}
static void headless_pointer_moved(int, int) {}

// The sound is timed by machine time, so its length does not depend on how fast the host runs.
static void headless_beeper(int frequency_hz, int on) {
    wav_beeper(machine_clock.now_ns, frequency_hz, on);
}

// Closing at the current machine time gives the sound its end. A failed expectation replaces the
// program's own status with 3.
static int headless_finish(int status) {
    wav_close(machine_clock.now_ns);
    return expect_failed ? 3 : status;
}

// The entries are matched by position, so they must keep the order of Host's members.
const Host headless_host = {headless_poll, headless_first_wait, headless_pointer_moved,
                            headless_beeper, headless_finish};

// Takes the script for a run: 0, or 2 after printing why it cannot be parsed.
int headless_start(const char* script_path, const char* audio_path) {
    // Clears what an earlier run left behind, so that each run begins at its first event.
    script = Script{};
    next_event = 0;
    stopped = expect_failed = end_announced = 0;
    // Without a path the script stays empty and the run has no events.
    if (script_path && *script_path) {
        FILE* f = fopen(script_path, "rb");
        if (!f) {
            fprintf(stderr, "cannot read the script %s\n", script_path);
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
    }
    // Opened only after the script has been parsed, so a script with an error does not touch the
    // sound file.
    if (audio_path && *audio_path && wav_open(audio_path) != 0) {
        fprintf(stderr, "cannot write %s\n", audio_path);
        return 2;
    }
    // Set last: a first start that fails leaves headless_poll doing nothing.
    active = 1;
    return 0;
}
