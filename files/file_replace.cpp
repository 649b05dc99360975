/*
 * Wraps the machine layer's open and close of a written file, for a text stream the caller fills
 * or one binary block.
 */
#include "files/file_replace.h"

#include "machine/machine.h"

int replacement_open(FileReplacement* r, const char* name, const char* like) {
    return dos_write_open(name, "w", dos_replace, like, &r->stream);
}

int replacement_close(FileReplacement* r, int keep) {
    int placed = dos_write_close(r->stream, keep);
    r->stream = nullptr;
    return placed;
}

int write_whole_file(const char* name, const char* bytes, int size, int how, const char* like) {
    FILE* stream;
    int opened = dos_write_open(name, "wb", how, like, &stream);
    if (opened != dos_write_opened) return opened;
    // A short count passes 0 to the close, which then drops the new text; size 0 compares 0 with 0
    // and counts as written.
    int written = fwrite(bytes, 1, static_cast<size_t>(size), stream) == static_cast<size_t>(size);
    return dos_write_close(stream, written) ? file_written : file_write_failed;
}
