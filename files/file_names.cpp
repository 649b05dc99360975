#include "files/file_names.h"

#include <cstdio>
#include <cstring>

#include "files/file_replace.h"
#include "machine/machine.h"

enum { backup_piece_bytes = 256 };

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

int make_backup(const char* path) {
    char name[path_field_bytes];
    if (!backup_name(path, name)) return 0;
    // A name with the extension "bak" is its own backup: the writer replaces
    // it safely, and a copy onto itself would add nothing.
    if (strcmp(name, path) == 0) return 0;
    // Only a file has a content to keep (a device or a directory has none).
    if (dos_file_kind(path) != dos_regular_file) return 0;
    // A file that this user may not write is not saved over either, and the
    // disk stays as it was.
    if (dos_file_protected(path)) return 0;
    FILE* in = dos_fopen(path, "r");
    if (!in) return 0;
    // The copy is as private as the file it copies, never more open.
    FileReplacement out;
    if (replacement_open(&out, name, path) != dos_write_opened) {
        fclose(in);
        return 0;
    }
    // Text in, text out: CR is dropped, CR LF written and Ctrl-Z ends the copy.
    char piece[backup_piece_bytes];
    size_t got;
    while ((got = fread(piece, 1, sizeof piece, in)) > 0) {
        if (fwrite(piece, 1, got, out.stream) != got) break;
    }
    int read = !ferror(in);
    fclose(in);
    return replacement_close(&out, read);
}
