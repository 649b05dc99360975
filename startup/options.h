// The command line of start-up: the options record that lives only while the
// program starts, the words taken left to right, and the files they name.
#pragma once
#include <cstdint>

#include "editor/pattern_store.h"
#include "files/file_selector.h"

// A file name of an option has to leave room in its 80-byte field for the
// four bytes of ".ptn" or ".bak" and the NUL.
enum { option_name_limit = path_field_bytes - 5 };

struct StartupOptions {
    int16_t use_palette;  // 1 = palettes are read at start and shown
    int16_t check_mouse;  // 1 = the mouse driver is initialised and required
    char save_option[path_field_bytes];
    char palette_option[path_field_bytes];
    char palette_path[path_field_bytes];
    char pattern_shown[path_field_bytes];
    char palette_shown[path_field_bytes];
};

// How the words ended: all taken, or the word that stops the program.
enum OptionOutcome {
    options_taken,
    option_version,       // -v
    option_help,          // -h, -?
    option_unknown,       // a letter not in the table, or a lone "-"
    option_name_long,     // a file name longer than option_name_limit bytes
    option_long_help,     // --help
    option_long_version,  // --version
};

// The switches of -t and -e: the splash and the intro after the confirmation,
// the background picture behind the editor screen.
extern int16_t intro_enabled;
extern int16_t background_enabled;

// The directory part of the program file's path, with its last separator,
// into program_dir.
void take_program_dir(const char* program_path);
// The defaults of the file names and the two flags.
void set_option_defaults(StartupOptions* options);
// Takes argv[1..argc-1] left to right; a plain word ending in ".ptn" counts
// as -l and -s of that name unless a -l or -s is given. *stop_word is the index of the word
// that ended the taking when the outcome is not options_taken.
int take_options(int argc, char** argv, StartupOptions* options, int* stop_word);
// Completes the three names and reads the pattern file and the palette file,
// saying on the console which of them is missing; fills the texts shown.
void read_startup_files(StartupOptions* options);
void print_summary(const StartupOptions* options);
