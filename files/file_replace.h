// Writing a file whole, so that a failed write never damages it: the new
// text takes the file's place only once all of it is written, and the file
// keeps what the user set on it (machine.h's dos_write_open). A name that is
// a link replaces the file it stands for; a device is written in place.
#pragma once
#include <cstdio>

struct FileReplacement {
    FILE* stream;  // DOS text, open for writing
};

// A DosWriteOutcome: dos_write_opened with r->stream open, or why nothing
// could be opened (nothing on disk has changed then). like, when given,
// names a file whose permissions the written one may not go beyond.
int replacement_open(FileReplacement* r, const char* name, const char* like = nullptr);
// Closes the stream. With keep 1 and no write error the new text takes the
// target's place and the result is 1; otherwise the temporary file goes and
// the target keeps its old content (the result is 0).
int replacement_close(FileReplacement* r, int keep);

// What write_whole_file gives besides a DosWriteOutcome of the open.
enum { file_written = 1, file_write_failed = -10 };
// Writes size bytes to name whole (how: dos_replace or dos_new_file):
// file_written, file_write_failed when they could not all be written (no
// file has changed), or the DosWriteOutcome that kept the file from opening.
int write_whole_file(const char* name, const char* bytes, int size, int how,
                     const char* like = nullptr);
