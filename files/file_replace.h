// Writing a file so that a failed write never damages it: a regular file, or
// a new one, is written to a temporary file in the same directory that is
// renamed over it only when everything has been written. A name that is a
// link replaces the file it stands for; a device is written in place.
#pragma once
#include <cstdio>

enum { replace_name_bytes = 256 };

struct FileReplacement {
    FILE* stream;                     // DOS text, open for writing
    char target[replace_name_bytes];  // the file that the new text replaces
    char temp[replace_name_bytes];    // where it is written first; empty in place
    int target_kind;                  // what the target was before (DosFileKind)
};

enum { replace_cannot_open = 0, replace_opened = 1, replace_is_directory = -1 };

// replace_opened with r->stream open; otherwise nothing has changed on disk:
// replace_cannot_open when no file could be created (no such directory, no
// room for a new file), replace_is_directory when the name is a directory.
int replacement_open(FileReplacement* r, const char* name);
// Closes the stream. With keep 1 and no write error the new text takes the
// target's place and the result is 1; otherwise the temporary file goes and
// the target keeps its old content (the result is 0).
int replacement_close(FileReplacement* r, int keep);
