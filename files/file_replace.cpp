#include "files/file_replace.h"

#include <cstring>

#include "machine/machine.h"

enum { temp_name_tries = 1000 };

// The temporary file's name: the target's directory, then a name of its own
// that no file there has yet.
static int temp_name(const char* target, int number, char* out) {
    int dir = 0;
    for (int i = 0; target[i]; i++) {
        if (target[i] == '\\' || target[i] == '/') dir = i + 1;
    }
    int n = snprintf(out, replace_name_bytes, "%.*sZIRED%03d.$$$", dir, target, number);
    return n > 0 && n < replace_name_bytes;
}

int replacement_open(FileReplacement* r, const char* name) {
    r->stream = nullptr;
    r->temp[0] = 0;
    if (dos_true_name(name, r->target, replace_name_bytes) != 0) return replace_cannot_open;
    r->target_kind = dos_file_kind(r->target);
    if (r->target_kind == dos_directory) return replace_is_directory;
    if (r->target_kind == dos_device) {
        r->stream = dos_fopen(r->target, "w");
        return r->stream ? replace_opened : replace_cannot_open;
    }
    for (int number = 0; number < temp_name_tries; number++) {
        if (!temp_name(r->target, number, r->temp)) break;
        if (dos_file_kind(r->temp) != dos_no_file) continue;
        // Created only if still new, so that no other file is ever emptied.
        r->stream = dos_fopen(r->temp, "wx");
        if (r->stream) return replace_opened;
        if (dos_file_kind(r->temp) == dos_no_file) break;
    }
    r->temp[0] = 0;
    return replace_cannot_open;
}

int replacement_close(FileReplacement* r, int keep) {
    int written = fflush(r->stream) == 0 && !ferror(r->stream);
    written &= fclose(r->stream) == 0;
    r->stream = nullptr;
    if (!r->temp[0]) return written && keep;
    int placed = 0;
    if (written && keep) {
        if (r->target_kind == dos_regular_file) dos_copy_file_mode(r->target, r->temp);
        placed = dos_rename(r->temp, r->target) == 0;
    }
    if (!placed) dos_remove(r->temp);
    return placed;
}
