// The script player: each event of the timeline is played at the first poll
// at or after its time. Input goes to the machine as the host's own would;
// shots, dumps and expectations look at the machine as it is. The script is
// compiled a line at a time as it is played, and a glide takes its steps as
// their times come, so that the player holds the text and one line's events
// however long the script's waits and glides.
#include "hosts/script/script_player.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "hosts/host_texts.h"
#if defined(_WIN32)
#include <windows.h>
#else
#include <signal.h>
#endif

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "formats/png_write.h"
#include "formats/sjis.h"
#include "machine/host.h"
#include "machine/key_codes.h"
#include "machine/model.h"

void (*script_input_played)(const ScriptEvent& event);

// A script is a regular file of at most this many bytes; a long recorded
// session stays well within it.
static const long script_bytes_limit = 16L * 1024 * 1024;
static const int64_t ms_ns = 1'000'000;

static std::string script_text;
static ScriptReader reader;
static std::vector<ScriptEvent> line_events;  // the events of the line being played
static size_t next_event;                     // the next of them to play
static int64_t script_end_ns;
static int named;
static int stopped;
static int bad_line;
static int expect_failed;
static int dump_failed;
static int answer_due = -1;  // an answer line played before its question
// The places the program named, once it has.
static ScriptTargets targets;

// The glide being played: its event, the steps taken, and where the pointer
// was when the first step was taken.
struct GlideInPlay {
    int active;
    ScriptEvent event;
    int steps_taken;
    int from_x, from_y;
};
static GlideInPlay glide;

static uint32_t frame[screen_width * screen_height];
static uint8_t indices[screen_width * screen_height];

// The rest of the script is not played, and the program ends through its
// break handler.
static void stop_the_run() {
    stopped = 1;
    input_break();
}

// "script line N: why", with the words of the language after the number.
static void print_bad_line(const std::string& error) {
    int number = 0, at = 0;
    sscanf(error.c_str(), "script line %d: %n", &number, &at);
    host_line(stderr, host_script_bad_line, number, error.c_str() + at);
}

// A line that names a place the program has not named ends the run as a
// line that cannot be parsed would, had it been known before the start.
static void report_bad_line(const std::string& error) {
    print_bad_line(error);
    bad_line = 1;
    stop_the_run();
}

static void report_expect(int line, const std::string& expected, const std::string& found) {
    host_line(stderr, host_script_expect_failed, line, expected.c_str(), found.c_str());
    expect_failed = 1;
    stop_the_run();
}

// A shot or dump that cannot be written fails the run: what it was for is
// missing.
static void report_dump(const ScriptEvent& e) {
    host_line(stderr, host_script_cannot_write, e.line, e.text.c_str());
    dump_failed = 1;
    stop_the_run();
}

// 0, or -1 when the file could not be written whole.
static int close_dump(FILE* f) {
    int failed = ferror(f);
    return fclose(f) != 0 || failed ? -1 : 0;
}

static int write_indices(const char* path) {
    display_indices(indices);
    FILE* f = fopen(path, "wb");
    if (!f) return -1;
    fprintf(f, "P5\n%d %d\n255\n", screen_width, screen_height);
    fwrite(indices, 1, sizeof indices, f);
    return close_dump(f);
}

// The text row as the screen shows it, in Shift_JIS: hidden cells as blanks.
static void row_bytes(int row, char* out) {
    for (int c = 0; c < text_columns; c++) {
        uint8_t ch = text_screen.chars[row][c];
        out[c] = static_cast<char>((text_screen.attributes[row][c] & 1) ? ch : ' ');
    }
    out[text_columns] = 0;
}

static int write_text(const char* path) {
    FILE* f = fopen(path, "wb");
    if (!f) return -1;
    for (int r = 0; r < text_rows; r++) {
        char bytes[text_columns + 1];
        row_bytes(r, bytes);
        char utf8[text_columns * 4 + 1];
        int n = sjis_to_utf8_lossy(bytes, text_columns, utf8, sizeof utf8);
        while (n > 0 && utf8[n - 1] == ' ') n--;
        fwrite(utf8, 1, static_cast<size_t>(n > 0 ? n : 0), f);
        fputc('\n', f);
    }
    return close_dump(f);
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

void end_process_abruptly() {
#if defined(_WIN32)
    TerminateProcess(GetCurrentProcess(), 137);
#else
    // SIGKILL can be neither caught nor ignored: nothing of ours runs after.
    raise(SIGKILL);
#endif
    _exit(137);
}

static void run_event(const ScriptEvent& e) {
    switch (e.action) {
        case act_move:
            input_pointer_to(e.a, e.b);
            break;
        case act_glide:
            // The player takes a glide's steps itself.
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
            compose_frame(frame, e.a);
            if (write_png(e.text.c_str(), frame, screen_width, screen_height) != 0) report_dump(e);
            break;
        case act_indices:
            if (write_indices(e.text.c_str()) != 0) report_dump(e);
            break;
        case act_text:
            if (write_text(e.text.c_str()) != 0) report_dump(e);
            break;
        case act_expect_text:
            expect_text(e);
            break;
        case act_expect_pixel: {
            int found = display_dot(e.a, e.b);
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
        case act_kill:
            end_process_abruptly();
            break;
        case act_answer:
            answer_due = e.a;
            break;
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
        host_line(stderr, host_cannot_write, path);
        return -1;
    }
    return 0;
}

static int is_input(ScriptAction action) {
    return action <= act_close;
}

// The next event of the script, compiling the lines that follow as needed;
// nullptr at its end. The text was compiled whole when it was loaded, so a
// line fails here only when it names a place that the program has not
// named (yet).
static const ScriptEvent* upcoming_event() {
    while (next_event == line_events.size()) {
        line_events.clear();
        next_event = 0;
        std::string error;
        int read = script_read_line(&reader, &line_events, &error);
        if (read < 0) report_bad_line(error);
        if (read <= 0) return nullptr;
    }
    return &line_events[next_event];
}

// When the glide's step k (1 and up) is due.
static int64_t glide_step_ns(int k) {
    return glide.event.at_ns + (glide.event.c == 0 ? 0 : k * ms_ns);
}

// Takes the glide's steps that are due; the pointer moves along the straight
// line from where it was at the first step, one step a millisecond.
static void play_glide_steps(int64_t now_ns) {
    int steps = glide.event.c == 0 ? 1 : glide.event.c;
    while (glide.active && glide_step_ns(glide.steps_taken + 1) <= now_ns) {
        int k = ++glide.steps_taken;
        if (k == 1) {
            glide.from_x = mouse_driver.x;
            glide.from_y = mouse_driver.y;
        }
        input_pointer_to(glide.from_x + (glide.event.a - glide.from_x) * k / steps,
                         glide.from_y + (glide.event.b - glide.from_y) * k / steps);
        if (script_input_played) {
            ScriptEvent step = glide.event;
            step.at_ns = glide_step_ns(k);
            script_input_played(step);
        }
        if (k == steps) glide.active = 0;
    }
}

void script_player_run_due(int64_t now_ns) {
    while (!stopped) {
        // Nothing else happens while a glide is under way.
        play_glide_steps(now_ns);
        if (glide.active) return;
        const ScriptEvent* next = upcoming_event();
        if (!next || next->at_ns > now_ns) return;
        const ScriptEvent e = *next;
        next_event++;
        if (e.action == act_glide) {
            glide = GlideInPlay{1, e, 0, 0, 0};
            continue;
        }
        run_event(e);
        if (is_input(e.action) && script_input_played) script_input_played(e);
    }
}

void script_player_finish() {
    // The program has ended: the checks and dumps still to come look at the
    // machine as it was left; input has no one left to reach.
    glide.active = 0;
    while (!stopped) {
        const ScriptEvent* next = upcoming_event();
        if (!next) break;
        const ScriptEvent e = *next;
        next_event++;
        if (!is_input(e.action)) run_event(e);
    }
}

int script_player_take_answer() {
    int answer = answer_due;
    answer_due = -1;
    if (answer >= 0 || stopped || glide.active) return answer;
    const ScriptEvent* next = upcoming_event();
    if (!next || next->action != act_answer) return -1;
    next_event++;
    return next->a;
}

int64_t script_player_next_ns() {
    if (stopped) return INT64_MAX;
    if (glide.active) return glide_step_ns(glide.steps_taken + 1);
    const ScriptEvent* next = upcoming_event();
    return next ? next->at_ns : INT64_MAX;
}

int64_t script_player_end_ns() {
    return script_end_ns;
}
int script_player_failed() {
    return bad_line || expect_failed || dump_failed;
}
int script_player_status(int status) {
    return bad_line        ? script_bad_line_status
           : expect_failed ? script_expect_failed_status
           : dump_failed   ? script_dump_failed_status
                           : status;
}

int script_player_take_targets(const TargetKind* kinds, int count) {
    targets = ScriptTargets{kinds, count};
    if (stopped) return 0;
    ScriptReader whole = script_reader(script_text.data(), script_text.size(), &targets);
    std::vector<ScriptEvent> events;
    std::string error;
    int line;
    while ((line = script_read_line(&whole, &events, &error)) > 0) events.clear();
    if (line == 0) return 0;
    report_bad_line(error);
    return script_bad_line_status;
}
int script_player_named() {
    return named;
}

#ifndef O_NONBLOCK
#define O_NONBLOCK 0
#endif

// Reads the script's text: 0, or 2 after saying why the file cannot be a
// script. Only a regular file is read, so that a FIFO or a device neither
// blocks the start nor fills the memory, and only up to the limit.
static int read_script_text(const char* path) {
    int fd = open(path, O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        host_line(stderr, host_script_unreadable, path);
        return 2;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        host_line(stderr, host_script_not_file, path);
        return 2;
    }
    script_text.clear();
    char buffer[65536];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) {
        if (static_cast<long>(script_text.size()) + n > script_bytes_limit) {
            close(fd);
            script_text.clear();
            host_line(stderr, host_script_too_large, path, script_bytes_limit / (1024 * 1024));
            return 2;
        }
        script_text.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    if (n < 0) {
        script_text.clear();
        host_line(stderr, host_script_unreadable, path);
        return 2;
    }
    return 0;
}

int script_player_load(const char* path) {
    script_text.clear();
    line_events.clear();
    next_event = 0;
    script_end_ns = 0;
    glide = GlideInPlay{};
    stopped = bad_line = expect_failed = dump_failed = named = 0;
    answer_due = -1;
    targets = ScriptTargets{};
    reader = script_reader(script_text.data(), 0, &targets);
    if (!path || !*path) return 0;
    named = 1;
    int read = read_script_text(path);
    if (read != 0) return read;
    // Every line is compiled once before the program starts, so that a line
    // that cannot be parsed stops the run at once and the end is known. The
    // places it names are looked up when the program has named its own.
    ScriptReader whole = script_reader(script_text.data(), script_text.size());
    whole.unseen_targets = 1;
    std::string error;
    int line;
    while ((line = script_read_line(&whole, &line_events, &error)) > 0) line_events.clear();
    line_events.clear();
    if (line < 0) {
        print_bad_line(error);
        return 2;
    }
    script_end_ns = whole.now_ns;
    reader = script_reader(script_text.data(), script_text.size(), &targets);
    return 0;
}
