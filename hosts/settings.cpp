// The settings table and its one reading. A value outside a setting's range
// ends the process before anything has happened, rather than letting the
// machine run on a value it was never meant for. A new setting is a row: the
// program reads it through the machine's environment (dos_getenv), a host
// through the field of Settings that the row names.
#include "hosts/settings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "machine/machine.h"
#include "machine/model.h"

enum SettingKind {
    setting_words,     // one of the words "a|b|c"
    setting_language,  // one of the words, or a locale of it: en_US.UTF-8 is en
    setting_number,    // decimal digits alone, within low..high
    setting_file,      // any name
};

struct SettingRow {
    const char* name;
    SettingKind kind;
    const char* words;  // setting_words: the words it takes, split by '|'
    long low, high;     // setting_number: its range
    const char* takes;  // setting_number: what it takes, as the refusal says it
    const char* shown;  // its value as --help shows it
    const char* effect;
    int replayed;  // a replay needs it as it was: the recording notes it
    const char* Settings::*text;
    long Settings::*number;
    long fallback;  // setting_number: the value when it is not given
};

static const SettingRow setting_rows[] = {
    {"ZIRED_HOST", setting_words, "headless|window", 0, 0, nullptr, "headless",
     "no window: play the script ZIRED_SCRIPT=FILE", 0, &Settings::host, nullptr, 0},
    {"ZIRED_LANG", setting_language, "ja|en", 0, 0, nullptr, "ja|en",
     "the editor's texts in Japanese (default) or English; also a locale such as en_US.UTF-8", 1,
     &Settings::language, nullptr, 0},
    {"ZIRED_MOUSE", setting_words, "ms|nec|none", 0, 0, nullptr, "ms|nec|none",
     "the mouse driver's dialect, or no driver", 1, &Settings::mouse, nullptr, 0},
    {"ZIRED_SCALE", setting_number, nullptr, 1, 8, "a whole number from 1 to 8", "N",
     "window scale, 1 to 8 (default: the largest that fits the desktop)", 0, nullptr,
     &Settings::scale, 0},
    {"ZIRED_MOUSE_CAPTURE", setting_number, nullptr, 0, 1, "0 or 1", "1",
     "capture the pointer; its sensitivity follows -m", 0, nullptr, &Settings::mouse_capture, 0},
    {"ZIRED_MEASURE", setting_number, nullptr, 0, 1, "0 or 1", "1",
     "the window or the page measures itself (benchmarks)", 0, nullptr, &Settings::measure, 0},
    {"ZIRED_WRITE_US", setting_number, nullptr, 0, 1000,
     "a whole number of microseconds from 0 to 1000", "N",
     "machine time of one graphics write (default 10)", 1, nullptr, &Settings::write_us, 10},
    {"ZIRED_DOS_MEMORY", setting_number, nullptr, 0, 655360, "a number of bytes from 0 to 655360",
     "BYTES", "far memory free for the program (default 491520)", 1, nullptr, &Settings::dos_memory,
     480 * 1024},
    {"ZIRED_KIT_MEMORY", setting_number, nullptr, 0, 655360, "a number of bytes from 0 to 655360",
     "BYTES", "at most this much of it for the kit (default no cap)", 0, nullptr,
     &Settings::kit_memory, -1},
    {"ZIRED_RECOVERY", setting_number, nullptr, 0, 1, "0 or 1", "0",
     "keep no recovery copy of unsaved work (below)", 0, nullptr, nullptr, 1},
    {"ZIRED_KILL_AT", setting_number, nullptr, 0, 86400000, "a number of ms from 0 to 86400000",
     "MS", "headless: killed at this machine time, as by kill -9 (tests)", 0, nullptr,
     &Settings::kill_at, -1},
    {"ZIRED_BREAK_AT", setting_number, nullptr, 0, 86400000, "a number of ms from 0 to 86400000",
     "MS", "headless: a break at this machine time (tests)", 0, nullptr, &Settings::break_at, -1},
    {"ZIRED_SCRIPT", setting_file, nullptr, 0, 0, nullptr, "FILE",
     "the script to play, headless or in the window", 0, &Settings::script, nullptr, 0},
    {"ZIRED_AUDIO_OUT", setting_file, nullptr, 0, 0, nullptr, "FILE.wav",
     "headless: write the beeper's sound", 0, &Settings::audio_out, nullptr, 0},
    {"ZIRED_RECORD", setting_file, nullptr, 0, 0, nullptr, "FILE", "record the session as a script",
     0, &Settings::record, nullptr, 0},
};
enum { setting_count = sizeof setting_rows / sizeof setting_rows[0] };

// The values as the process was given them (nullptr when not set), and the
// machine's environment made of them.
static const char* given_values[setting_count];
static EnvironmentRow environment_rows[setting_count];

// Decimal digits alone, within the range.
static int number_within(const char* v, long low, long high, long* out) {
    long n = 0;
    for (const char* p = v; *p; p++) {
        if (*p < '0' || *p > '9') return 0;
        n = n * 10 + (*p - '0');
        if (n > high) return 0;
    }
    *out = n;
    return n >= low;
}

// 1 when v is one of the words "a|b|c".
static int is_one_of(const char* v, const char* words) {
    size_t length = strlen(v);
    for (const char* w = words; *w;) {
        const char* end = strchr(w, '|');
        size_t n = end ? static_cast<size_t>(end - w) : strlen(w);
        if (n == length && strncmp(w, v, n) == 0) return 1;
        if (!end) break;
        w = end + 1;
    }
    return 0;
}

// "a, b or c" of the words "a|b|c", as the refusal says it.
static void say_words(const char* words, char* out, size_t size) {
    int left = 0;
    for (const char* p = words; *p; p++) left += *p == '|';
    size_t used = 0;
    for (const char* p = words; *p && used + 4 < size; p++) {
        if (*p != '|') {
            out[used++] = *p;
            continue;
        }
        const char* joint = --left == 0 ? " or " : ", ";
        for (const char* j = joint; *j && used + 1 < size; j++) out[used++] = *j;
    }
    out[used] = 0;
}

// The language of a locale's name: its part before "_", "." or "@".
static int language_of(const char* v, const char* words, char* out, size_t size) {
    size_t n = strcspn(v, "_.@");
    if (n == 0 || n >= size) return 0;
    memcpy(out, v, n);
    out[n] = 0;
    return is_one_of(out, words);
}

static void refuse(const char* name, const SettingRow& row, const char* value) {
    char words[128];
    if (row.kind != setting_number) say_words(row.words, words, sizeof words);
    if (row.kind == setting_language) {
        fprintf(stderr, "zired: %s is %s, or a locale of one (en_US.UTF-8), not '%s'\n", name,
                words, value);
        return;
    }
    fprintf(stderr, "zired: %s is %s, not '%s'\n", name,
            row.kind == setting_words ? words : row.takes, value);
}

// The language the command line names, which stands for its setting.
static const char* language_option;
static char language_taken[8];

int settings_take_options(int* argc, char** argv) {
    static const char word[] = "--lang=";
    int kept = 1;
    for (int i = 1; i < *argc; i++) {
        if (strncmp(argv[i], word, sizeof word - 1) != 0) {
            argv[kept++] = argv[i];
            continue;
        }
        const char* value = argv[i] + sizeof word - 1;
        for (const SettingRow& row : setting_rows) {
            if (row.kind != setting_language) continue;
            if (!language_of(value, row.words, language_taken, sizeof language_taken)) {
                refuse("--lang", row, value);
                return 0;
            }
        }
        language_option = argv[i] + sizeof word - 1;
    }
    *argc = kept;
    argv[kept] = nullptr;
    return 1;
}

// The value of each language setting as the program takes it: "en" of
// en_US.UTF-8.
static char languages[setting_count][8];

int settings_read(Settings* settings) {
    *settings = Settings{};
    for (int i = 0; i < setting_count; i++) {
        const SettingRow& row = setting_rows[i];
        const char* v = getenv(row.name);
        if (row.kind == setting_language && language_option) v = language_option;
        given_values[i] = v;
        int given = v && *v;
        long n = row.fallback;
        int valid = 1;
        if (given && row.kind == setting_words) valid = is_one_of(v, row.words);
        if (given && row.kind == setting_number) valid = number_within(v, row.low, row.high, &n);
        if (given && row.kind == setting_language) {
            valid = language_of(v, row.words, languages[i], sizeof languages[i]);
            v = languages[i];
        }
        if (!valid) {
            refuse(row.name, row, given_values[i]);
            return 0;
        }
        if (row.text) settings->*row.text = given ? v : nullptr;
        if (row.number) settings->*row.number = n;
        environment_rows[i] = {{row.name, row.shown, row.effect}, given ? v : nullptr};
    }
    environment_set(environment_rows, setting_count);
    return 1;
}

void settings_for_replay(void (*note)(const char* name, const char* value)) {
    for (int i = 0; i < setting_count; i++) {
        if (setting_rows[i].replayed && given_values[i])
            note(setting_rows[i].name, given_values[i]);
    }
}
