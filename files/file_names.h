// File names, existence tests and the .bak copy kept before every save.
// Names are Shift_JIS; "\" and "/" both separate directories.
#pragma once

// Appends ".ptn" to a name without an extension (in place; the buffer has
// room for four more bytes).
void add_default_extension(char* name);
// 1 when the name denotes an existing file or directory.
int file_exists(const char* name);
// Copies the file to its backup name (extension "bak"); 1 when the copy was
// written, 0 when there was nothing to copy or it could not be made.
int make_backup(const char* path);
