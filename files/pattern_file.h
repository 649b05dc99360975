// The pattern file: a DOS text file with a .palette section of 16 entries and
// a .bitdata section of 32 rows of hexadecimal digits per character.
#pragma once

// Read modes: which sections go into the pattern store.
enum { read_images = 0, read_palette_and_images = 1, read_palette = 2 };

// What the reader passed over. It goes on in each case as noted.
enum PatternProblem {
    problem_non_hex_digit,  // a row holds a character other than 0-9, A-F, a-f: read as 0
    problem_short_row,      // a row of fewer than 32 characters: the missing dots are 0
    problem_long_row,       // a row of more than 32 characters: the rest is dropped
    problem_out_of_range,   // a palette index or level outside 0..15: the entry is not stored
    problem_not_an_entry,  // palette text that is no entry of four numbers: skipped to its line end
    problem_cut_short,     // the file ends inside a character (at its first row): not stored
    problem_unknown_keyword,  // a "." whose line is no keyword: passed over
    pattern_problem_count,
};
// Called with a PatternProblem and the 1-based line it was found on.
typedef void (*PatternProblemHandler)(int problem, int line);

// 0 when the file cannot be opened or read, 1 otherwise (whatever its content).
// A handler, when given, hears of every problem in the file.
int read_pattern_file(const char* path, int mode, PatternProblemHandler problem = nullptr);
// What save_pattern_file gives.
enum {
    pattern_saved = 1,
    pattern_cannot_open = 0,    // no file could be created under the name
    pattern_is_directory = -1,  // the name is a directory
    pattern_write_failed = -2,  // the text could not be written; the old file stays
};
// Writes the palette and slots 0..save_count-1 to path, replacing the file
// only once the whole text is written. Shows nothing.
int save_pattern_file(const char* path);
// save_pattern_file on save_path, with the outcome told to the user on the
// status line.
void write_pattern_file();
// Reads load_path with its palette and tells the user the outcome; the
// caller redraws the editor screen.
void load_pattern_file();
