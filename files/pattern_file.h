// The saves and the loads of the pattern file (its text: pattern_text.h):
// each save keeps what it replaces, and the user is told how each went.
#pragma once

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
