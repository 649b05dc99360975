#include "files/file_replace.h"

#include <cerrno>
#include <cstdio>

#include "machine/machine.h"

int write_whole_file(const char* name, const char* bytes, int size, int how, const char* like,
                     int text) {
    // What the disk will hold: an in-place write reserves it first.
    long long on_disk = size;
    for (int i = 0; text && i < size; i++) on_disk += bytes[i] == '\n';
    FILE* stream;
    int opened = dos_write_open(name, text ? "w" : "wb", how, like, &stream, on_disk);
    if (opened != dos_write_opened) return opened;
    int written = fwrite(bytes, 1, static_cast<size_t>(size), stream) == static_cast<size_t>(size);
    if (dos_write_close(stream, written)) return file_written;
    // A new file's name that something took while it was written.
    int new_file = (how & ~(dos_backed_up | dos_private)) == dos_new_file;
    if (new_file && written && errno == EEXIST) return dos_write_exists;
    return file_write_failed;
}
