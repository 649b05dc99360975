// The pattern file's text: a DOS text file with a .palette section of 16
// entries and a .bitdata section of 32 rows of hexadecimal digits per
// character.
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
    problem_stray_row,        // a row of dots outside the bitdata section: passed over
    problem_no_section,       // no section at all (an empty file, say): nothing is read
    pattern_problem_count,
};
// Called with a PatternProblem and the 1-based line it was found on.
typedef void (*PatternProblemHandler)(int problem, int line);

// The largest file taken for a pattern file: far more than the format can
// hold (pattern_text_max_bytes), far less than a file that is no pattern.
enum { pattern_file_max_bytes = 4 << 20 };
// 0 when the file cannot be opened or read, or is larger than
// pattern_file_max_bytes (errno EFBIG then), 1 otherwise (whatever its
// content). A handler, when given, hears of every problem in the file.
int read_pattern_file(const char* path, int mode, PatternProblemHandler problem = nullptr);
// The bytes of a pattern file of count characters.
constexpr int pattern_text_bytes(int count) {
    return 244 + 1090 * count;
}
enum { pattern_text_max_bytes = pattern_text_bytes(27) };
// The text that a save writes (the palette and slots 0..save_count-1, with
// DOS line ends) into out; its length, or -1 when it does not fit size bytes.
int format_pattern_text(char* out, int size);
// 1 when the bytes are a text that a save could have written: they read as
// a pattern file, and the set read formats back to the very same bytes.
// The set in memory is left as it is.
int pattern_text_is_clean(const char* text, int length);
