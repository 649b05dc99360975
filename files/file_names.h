// File names, existence tests and the .bak copy kept before every save.
// Names are Shift_JIS; "\" and "/" both separate directories, and every test
// on a name looks at single bytes.
#pragma once

#include "editor/pattern_store.h"

// Appends ".ptn" to a name without an extension, in place, when the result
// fits the buffer of size bytes with its NUL; otherwise leaves it unchanged.
void add_default_extension(char* name, int size = path_field_bytes);
// 1 when the name denotes an existing file or directory. Wildcard characters
// are taken as they are.
int file_exists(const char* name);
// The backup name of path into out (size bytes): the extension of its last
// component replaced by "bak", or ".bak" appended. 0 when it does not fit.
int backup_name(const char* path, char* out, int size = path_field_bytes);
// The same with any extension in place of "bak".
int name_with_extension(const char* path, const char* extension, char* out,
                        int size = path_field_bytes);
// What make_backup gives.
enum BackupOutcome {
    backup_made = 1,
    backup_not_needed = 0,  // no file to copy, a file that may not be written, or its own backup
    backup_failed = -1,     // there was a file to keep, and no copy of it could be made
    backup_too_large = -2,  // the file is larger than a pattern file can be: nothing may replace it
    backup_io_error = -3,   // the disk failed as the copy was written (EIO): no save may go on
};
// Copies the file to its backup name (extension "bak") as DOS text. The
// file itself is never changed, a failed copy leaves the old backup in
// place, a backup is never readable by more users than the file it copies,
// and it is written as a new file beside the pattern file: a link at the
// backup name is replaced, a read-only backup stays as it is, a folder or a
// special file there is refused. A file too large for a pattern file is not
// copied. No copy is needed of a file that may not be written, which the
// save then refuses.
int make_backup(const char* path);
// The same copy to the name backup, byte for byte when binary is 1.
int copy_to_backup(const char* path, const char* backup, int binary);
// Why the last backup that was not made came about, for a line to the user.
const char* backup_failure();
// 1 when the last backup made was that of path and it is on the disk, so
// that a save may write the file in place; asking forgets it.
int take_backup_made(const char* path);
// The file's previous version read byte for byte, for a save that must
// write it in place and could make no backup beside it: its length, with
// the bytes in *bytes until the next backup, or a BackupOutcome below 0.
int read_previous_version(const char* path, const char** bytes);
