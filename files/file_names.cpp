#include "files/file_names.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files/error_lines.h"
#include "files/file_replace.h"
#include "files/pattern_text.h"
#include "machine/machine.h"

static const char default_extension[] = ".ptn";
static const char backup_extension[] = "bak";

static int is_separator(char c) {
    return c == '\\' || c == '/';
}

void add_default_extension(char* name, int size) {
    int length = static_cast<int>(strlen(name));
    if (length == 0) return;
    const char* back = strrchr(name, '\\');
    const char* slash = strrchr(name, '/');
    if (!back && !slash && strchr(name, '.')) return;
    if (back && strchr(back, '.')) return;
    if (slash && strchr(slash, '.')) return;
    // A name that ends in a separator is a directory.
    if (is_separator(name[length - 1])) return;
    int added = static_cast<int>(sizeof default_extension) - 1;
    if (length + added + 1 > size) return;
    memcpy(name + length, default_extension, sizeof default_extension);
}

int file_exists(const char* name) {
    return dos_file_kind(name) != dos_no_file;
}

int name_with_extension(const char* path, const char* extension, char* out, int size) {
    // The name the file has on the disk: "t.ptn." is t.ptn where the host
    // drops a trailing dot, and its backup t.bak.
    char stored[dos_path_bytes];
    dos_stored_name(path, stored, sizeof stored);
    path = stored;
    int length = static_cast<int>(strlen(path));
    int last = 0;  // where the last component starts
    for (int i = 0; i < length; i++) {
        if (is_separator(path[i])) last = i + 1;
    }
    const char* dot = strrchr(path + last, '.');
    int keep = dot ? static_cast<int>(dot - path) + 1 : length;
    int n =
        snprintf(out, static_cast<size_t>(size), "%.*s%s%s", keep, path, dot ? "" : ".", extension);
    if (n < 0 || n >= size) {
        if (size > 0) out[0] = 0;
        return 0;
    }
    return 1;
}

int backup_name(const char* path, char* out, int size) {
    return name_with_extension(path, backup_extension, out, size);
}

// The file being copied to its backup, whole: a pattern file is never larger.
static char backup_copy[pattern_file_max_bytes + 1];
// The file whose backup was made last, while no save has taken it.
static char backed_up[dos_path_bytes];
static const char* failure_text = "";

static int refuse_backup(const char* why, int outcome = backup_failed) {
    failure_text = why;
    return outcome;
}

static const char too_large[] = "the file is larger than a pattern file can be";

// The file read whole into backup_copy, as DOS text or byte for byte: its
// length, or a BackupOutcome when it cannot be.
static int read_for_backup(const char* path, int binary) {
    if (dos_file_bytes(path) > pattern_file_max_bytes)
        return refuse_backup(too_large, backup_too_large);
    FILE* in = dos_fopen(path, binary ? "rb" : "r");
    if (!in) return refuse_backup(dos_error_text(errno));
    // Text in, text out: CR is dropped, CR LF written and Ctrl-Z ends the copy.
    size_t got = fread(backup_copy, 1, sizeof backup_copy, in);
    int read = !ferror(in);
    fclose(in);
    if (!read) return refuse_backup(dos_error_text(errno));
    if (got > pattern_file_max_bytes) return refuse_backup(too_large, backup_too_large);
    return static_cast<int>(got);
}

int copy_to_backup(const char* path, const char* backup, int binary) {
    backed_up[0] = 0;
    // A name with the extension "bak" is its own backup: the writer replaces
    // it safely, and a copy onto itself would add nothing.
    char stored[dos_path_bytes];
    dos_stored_name(path, stored, sizeof stored);
    if (strcmp(backup, stored) == 0)
        return refuse_backup("it is its own backup", backup_not_needed);
    // Only a file has a content to keep (a device or a directory has none).
    if (dos_file_kind(path) != dos_regular_file) return backup_not_needed;
    // A file that may not be written is not saved over either, and the disk
    // stays as it was.
    if (dos_file_protected(path)) return backup_not_needed;
    int got = read_for_backup(path, binary);
    if (got < 0) return got;
    // The copy is as private as the file it copies, never more open.
    int written = write_whole_file(backup, backup_copy, got, dos_backup, path, !binary);
    switch (written) {
        case file_written:
            break;
        case dos_write_is_directory:
            return refuse_backup("a folder has that name");
        case dos_write_special:
            return refuse_backup("a FIFO, socket or device has that name");
        case dos_write_protected:
            return refuse_backup("it may not be written, and stays as it was");
        default: {
            // A disk that fails to write is no disk to go on writing to.
            int why = errno;
            return refuse_backup(dos_error_text(why), why == EIO ? backup_io_error : backup_failed);
        }
    }
    snprintf(backed_up, sizeof backed_up, "%s", path);
    return backup_made;
}

int make_backup(const char* path) {
    char name[dos_path_bytes];
    if (!backup_name(path, name, sizeof name)) {
        backed_up[0] = 0;
        if (dos_file_kind(path) != dos_regular_file) return backup_not_needed;
        return refuse_backup("the backup's name is too long");
    }
    return copy_to_backup(path, name, 0);
}

const char* backup_failure() {
    return failure_text;
}

int take_backup_made(const char* path) {
    int made = backed_up[0] && strcmp(backed_up, path) == 0;
    backed_up[0] = 0;
    return made;
}

int read_previous_version(const char* path, const char** bytes) {
    // Why no backup stands beside the file stays the reason to tell.
    const char* beside = failure_text;
    int got = read_for_backup(path, 1);
    failure_text = beside;
    *bytes = backup_copy;
    return got;
}
