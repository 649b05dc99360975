// The command line: the program's directory, the option letters and their
// effects on the start-up settings, the files they name and the summary.
#include "startup/options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "display/text_layer.h"
#include "editor/texts.h"
#include "files/error_lines.h"
#include "files/file_names.h"
#include "files/pattern_text.h"
#include "formats/sjis.h"
#include "input/mouse.h"
#include "machine/machine.h"

enum { save_count_default = file_char_count };

int16_t intro_enabled = 0;
int16_t background_enabled = 0;

// Bytes of the character that starts at text: a two-byte Shift_JIS
// character is never cut in two.
static int char_length(const char* text) {
    return sjis_lead_byte(static_cast<unsigned char>(text[0])) && text[1] ? 2 : 1;
}

void take_program_dir(const char* program_path) {
    // On the machine "\" separates directories, on this host "/"; the second
    // byte of a two-byte character is no separator.
    int cut = 0;
    for (int i = 0; program_path[i]; i += char_length(program_path + i)) {
        char c = program_path[i];
        if (char_length(program_path + i) == 1 && (c == '\\' || c == '/')) cut = i + 1;
    }
    // A directory too long for its field keeps the whole characters that fit.
    int keep = 0;
    while (keep < cut && keep + char_length(program_path + keep) <= program_dir_bytes - 1) {
        keep += char_length(program_path + keep);
    }
    memcpy(program_dir, program_path, static_cast<size_t>(keep));
    program_dir[keep] = 0;
}

void set_option_defaults(StartupOptions* options) {
    static const char default_name[] = "vodad.ptn";
    strcpy(load_path, default_name);
    strcpy(save_path, default_name);
    strcpy(options->palette_path, default_name);
    options->save_option[0] = 0;
    options->palette_option[0] = 0;
    options->use_palette = 1;
    options->check_mouse = 1;
}

// The argument read as the C library's decimal conversion does (leading
// blanks, a sign, digits; no digits read as 0), held to 16 bits.
static int option_number(const char* argument) {
    long n = strtol(argument, nullptr, 10);
    if (n > INT16_MAX) return INT16_MAX;
    if (n < INT16_MIN) return INT16_MIN;
    return static_cast<int>(n);
}

static int take_load(const char* name, StartupOptions* options) {
    strcpy(load_path, name);
    strcpy(options->palette_option, name);
    if (!options->save_option[0]) strcpy(options->save_option, name);
    if (!name[0]) options->use_palette = 0;
    return options_taken;
}

static int take_save(const char* name, StartupOptions* options) {
    strcpy(options->save_option, name);
    return options_taken;
}

static int take_palette(const char* name, StartupOptions* options) {
    if (!name[0]) {
        options->use_palette = 0;
        return options_taken;
    }
    options->use_palette = 1;
    strcpy(options->palette_option, name);
    return options_taken;
}

static int take_count(const char* argument, StartupOptions*) {
    int n = option_number(argument);
    save_count = static_cast<int16_t>(n <= 0 || n > save_count_default ? save_count_default : n);
    return options_taken;
}

static int take_mickey(const char* argument, StartupOptions*) {
    int n = option_number(argument);
    if (n > 0) mickey_ratio = static_cast<int16_t>(n);
    return options_taken;
}

static int take_glide(const char* argument, StartupOptions*) {
    int n = option_number(argument);
    if (n > 0) warp_speed = static_cast<int16_t>(n);
    return options_taken;
}

static int take_version(const char*, StartupOptions*) {
    return option_version;
}

static int take_help(const char*, StartupOptions*) {
    return option_help;
}

static int take_background(const char*, StartupOptions*) {
    if (file_exists("zired.mag")) background_enabled = 1;
    return options_taken;
}

static int take_intro(const char*, StartupOptions*) {
    intro_enabled = 1;
    return options_taken;
}

static int take_no_mouse_check(const char*, StartupOptions* options) {
    options->check_mouse = 0;
    return options_taken;
}

// Every letter the program accepts, compared without regard to case; the
// argument is the rest of the word.
struct OptionRow {
    char letter;
    int names_file;  // the argument is a file name kept in an 80-byte field
    int (*take)(const char* argument, StartupOptions* options);
};
static const OptionRow option_rows[] = {
    {'l', 1, take_load},            // the pattern file, its palette and the save file
    {'s', 1, take_save},            // the save file
    {'p', 1, take_palette},         // a separate palette file, or no palette
    {'c', 0, take_count},           // characters written, 1..27
    {'m', 0, take_mickey},          // mickeys per 8 dots
    {'g', 0, take_glide},           // dots per step of the glide
    {'v', 0, take_version},         // the version, then the end
    {'h', 0, take_help},            // the version and the usage, then the end
    {'?', 0, take_help},            // the same
    {'e', 0, take_background},      // the background picture, if it is there
    {'t', 0, take_intro},           // the splash and the intro
    {'i', 0, take_no_mouse_check},  // no mouse check
};

static const OptionRow* option_row(char letter) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    for (const OptionRow& row : option_rows) {
        if (row.letter == letter) return &row;
    }
    return nullptr;
}

// The words of the usual long options, which stand alone.
struct LongOptionRow {
    const char* word;
    int outcome;
};
static const LongOptionRow long_option_rows[] = {
    {"--help", option_long_help},
    {"--version", option_long_version},
};

// 1 when the word names a pattern file by its extension, in any case.
static int names_pattern_file(const char* word) {
    size_t n = strlen(word);
    if (n <= 4) return 0;
    const char* tail = word + n - 4;
    return tail[0] == '.' && (tail[1] | 0x20) == 'p' && (tail[2] | 0x20) == 't' &&
           (tail[3] | 0x20) == 'n';
}

// 1 when some word is a -l or -s option: a plain file word then stays ignored.
static int names_files_by_option(int argc, char** argv) {
    for (int i = 1; i < argc; i++) {
        char letter = argv[i][0] == '-' ? static_cast<char>(argv[i][1] | 0x20) : 0;
        if (letter == 'l' || letter == 's') return 1;
    }
    return 0;
}

// A plain word that ends in ".ptn" is what a file manager passes: it is read
// and saved as -l and -s of that name would.
static int take_file_word(const char* word, StartupOptions* options) {
    if (strlen(word) > option_name_limit) return option_name_long;
    take_load(word, options);
    return take_save(word, options);
}

int take_options(int argc, char** argv, StartupOptions* options, int* stop_word) {
    int file_words = !names_files_by_option(argc, argv);
    for (int i = 1; i < argc; i++) {
        const char* word = argv[i];
        int outcome = options_taken;
        if (word[0] != '-') {
            if (file_words && names_pattern_file(word)) outcome = take_file_word(word, options);
            if (outcome == options_taken) continue;
            *stop_word = i;
            return outcome;
        }
        for (const LongOptionRow& row : long_option_rows) {
            if (strcmp(word, row.word) == 0) {
                *stop_word = i;
                return row.outcome;
            }
        }
        const OptionRow* row = word[1] ? option_row(word[1]) : nullptr;
        outcome = option_unknown;
        if (row && row->names_file && strlen(word + 2) > option_name_limit) {
            outcome = option_name_long;
        } else if (row) {
            outcome = row->take(word + 2, options);
        }
        if (outcome != options_taken) {
            *stop_word = i;
            return outcome;
        }
    }
    return options_taken;
}

static void show_name_or_none(char* shown, const char* name) {
    strcpy(shown, name ? name : program_text(startup_none));
}

void read_startup_files(StartupOptions* options) {
    if (options->palette_option[0]) strcpy(options->palette_path, options->palette_option);
    if (options->save_option[0]) strcpy(save_path, options->save_option);
    add_default_extension(load_path);
    add_default_extension(save_path);
    add_default_extension(options->palette_path);
    host_show_file(save_path);

    const char* pattern = nullptr;
    if (load_path[0]) {
        if (read_pattern_file(load_path, options->use_palette)) {
            pattern = load_path;
        } else {
            int why = errno;
            console_print(program_text(startup_pattern_missing), load_path);
            if (why == EFBIG) report_too_large(load_path);
        }
    }
    show_name_or_none(options->pattern_shown, pattern);

    // The palette that stays in force when no separate one is read is the
    // pattern file's, if that was read.
    const char* palette = nullptr;
    if (!options->use_palette) {
        palette = nullptr;
    } else if (strcmp(options->palette_path, load_path) == 0) {
        palette = pattern;
    } else if (read_pattern_file(options->palette_path, read_palette)) {
        palette = options->palette_path;
    } else {
        int why = errno;
        console_print(program_text(startup_palette_missing), options->palette_path);
        if (why == EFBIG) report_too_large(options->palette_path);
        palette = pattern;
    }
    show_name_or_none(options->palette_shown, palette);
}

void print_summary(const StartupOptions* options) {
    console_print(program_text(summary_pattern), options->pattern_shown);
    console_print(program_text(summary_palette), options->palette_shown);
    console_print(program_text(summary_save_file), save_path);
    console_print(program_text(summary_save_count), save_count);
    console_print("%s", program_text(summary_starting));
    console_print("%s", program_text(summary_confirm));
}
