// Writes the recorded session. Key words taken in the same millisecond go on
// one "keys" line, so that a character of two bytes, or a whole text from an
// input method, arrives at once as it did.
#include "hosts/script/recorder.h"

#include <cstdio>
#include <ctime>

#include "hosts/settings.h"

static const int64_t ns_per_ms = 1'000'000;
static const int64_t longest_wait_ms = 3'600'000;  // an hour
enum { keys_per_line = 16 };

// Null while nothing is recorded; the input functions then do nothing.
static FILE* file;
static int64_t script_clock_ns;  // where the script's timeline stands
static uint16_t pending_keys[keys_per_line];
static int pending_key_count;

// Needs an open file whenever keys are pending; recorder_key, which notes them, sees to that.
static void put_pending_keys() {
    if (pending_key_count == 0) return;
    fputs("keys", file);
    for (int i = 0; i < pending_key_count; i++) fprintf(file, " 0x%04X", pending_keys[i]);
    fputc('\n', file);
    pending_key_count = 0;
}

// Brings the script's timeline to at_ns with waits, each within what one
// wait of the script may hold.
static void advance_to(int64_t at_ns) {
    // At an unchanged time the pending keys stay put, so further keys of that instant join them.
    if (at_ns <= script_clock_ns) return;
    // The pending keys belong to the time being left, so they go out ahead of the wait.
    put_pending_keys();
    int64_t left = (at_ns - script_clock_ns) / ns_per_ms;
    // A gap of 7,500,000 ms becomes waits of 3600000, 3600000 and 300000. A part of a millisecond
    // is dropped by the division above, while the clock still moves to at_ns, so the waits add up
    // exactly for whole milliseconds.
    for (; left > 0; left -= longest_wait_ms) {
        fprintf(file, "wait %lld\n",
                static_cast<long long>(left < longest_wait_ms ? left : longest_wait_ms));
    }
    script_clock_ns = at_ns;
}

static void line_at(int64_t at_ns, const char* text) {
    if (!file) return;
    advance_to(at_ns);
    // Needed even when the time has not moved: keys noted at this same instant came first and must
    // stand before this line.
    put_pending_keys();
    fputs(text, file);
    fputc('\n', file);
}

static void note_setting(const char* name, const char* value) {
    fprintf(file, "# %s=%s\n", name, value);
}

int recorder_open(const char* path, int argc, char** argv) {
    file = fopen(path, "w");
    if (!file) return -1;
    script_clock_ns = 0;
    pending_key_count = 0;
    char when[64] = "";
    time_t now = time(nullptr);
    struct tm local;
    if (localtime_r(&now, &local)) strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
    fprintf(file, "# A session of zired recorded %s. Replay it in the same directory, with\n",
            when);
    fputs("# the same files, command line and settings:\n", file);
    fputs("#   ZIRED_HOST=headless ZIRED_SCRIPT=this-file zired ...\n", file);
    fputs("# command line:", file);
    for (int i = 1; i < argc; i++) fprintf(file, " %s", argv[i]);
    fputc('\n', file);
    settings_for_replay(note_setting);
    // The heading reaches the file now, before any input has been recorded.
    fflush(file);
    return 0;
}

int recorder_active() {
    return file != nullptr;
}

void recorder_move(int64_t at_ns, int x, int y) {
    char text[32];
    snprintf(text, sizeof text, "move %d %d", x, y);
    line_at(at_ns, text);
}

void recorder_button(int64_t at_ns, int button, int down) {
    char text[32];
    snprintf(text, sizeof text, "%s %s", down ? "press" : "release", button ? "right" : "left");
    line_at(at_ns, text);
}

void recorder_key(int64_t at_ns, uint16_t word) {
    if (!file) return;
    advance_to(at_ns);
    // A 17th key at one instant starts a second line with no wait between the two, so the replay
    // still has them at the same time.
    if (pending_key_count == keys_per_line) put_pending_keys();
    pending_keys[pending_key_count++] = word;
}

void recorder_hold_tab(int64_t at_ns, int down) {
    line_at(at_ns, down ? "hold tab" : "let tab");
}
void recorder_break(int64_t at_ns) {
    line_at(at_ns, "break");
}
void recorder_close_button(int64_t at_ns) {
    line_at(at_ns, "close");
}

void recorder_answer(int64_t at_ns, int choice) {
    char text[32];
    // The script counts choices from 1, so choice 0 is written as "answer 1"; the parser takes the
    // 1 off again.
    snprintf(text, sizeof text, "answer %d", choice + 1);
    line_at(at_ns, text);
}

void recorder_shot(int64_t at_ns, const char* name) {
    char text[600];
    snprintf(text, sizeof text, "shot %s", name);
    line_at(at_ns, text);
}

void recorder_flush() {
    if (!file) return;
    put_pending_keys();
    fflush(file);
}

void recorder_finish(int64_t at_ns) {
    if (!file) return;
    put_pending_keys();
    // The time after the last input is kept as a comment, so it adds no wait to the replay.
    fprintf(file, "# the session ended %lld ms later\n",
            static_cast<long long>((at_ns - script_clock_ns) / ns_per_ms));
    fclose(file);
    file = nullptr;
}
