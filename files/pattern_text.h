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

// What save_pattern_file gives.
enum {
    pattern_saved = 1,
    pattern_cannot_open = 0,    // no file could be made under the name, or it may not be written
    pattern_is_directory = -1,  // the name is a directory
    pattern_write_failed = -2,  // the text could not be written; the old file stays
    pattern_bad_name = -3,      // the name cannot be a file name of the host
    pattern_name_taken = -4,    // a new file was asked for, and the name is taken
};
// Writes the text of a save to path, replacing the file only once the whole
// text is written (how: machine.h's dos_replace, 0), or as a new file only
// (dos_new_file). A file that no new file can take the place of is written
// in place, its previous version kept in the recovery folder first where
// no backup of it stands beside it, and the text itself on the disk there
// before the first byte is overwritten. like, when given, names a file
// whose permissions the new one may not go beyond. Shows nothing.
int save_pattern_file(const char* path, int how = 0, const char* like = nullptr);
// save_pattern_file on save_path, with the outcome told to the user on the
// status line: 1 when the file was written, 0 when it was not.
int write_pattern_file();
// What the editor's saves do: the file that is there is kept as its backup
// (make_backup), then write_pattern_file; standard error says in one line
// when no backup could be made beside the file, and what was kept instead.
// A file too large to be backed up is not saved over, nor is any file once
// a disk failed to write its backup. 1 when the file was written.
int backup_and_save();
// Reads load_path with its palette and tells the user the outcome; the
// caller redraws the editor screen.
void load_pattern_file();
