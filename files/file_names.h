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
// Copies the file to its backup name (extension "bak"); 1 when the copy was
// written, 0 when there was nothing to copy or it could not be made (also
// when this user may not write the file, which the save then refuses). The
// file itself is never changed, a failed copy leaves the old backup in place,
// and a backup is never readable by more users than the file it copies.
int make_backup(const char* path);
