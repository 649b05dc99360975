#include "files/break_copy.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "editor/pattern_store.h"
#include "files/error_lines.h"
#include "files/file_names.h"
#include "files/file_replace.h"
#include "machine/machine.h"

enum { extension_bytes = 4 };

// "sav", "sa1" ... "sa9", "s10" ... "s99".
static void break_extension(int number, char* out) {
    out[0] = 's';
    out[1] = number < 10 ? 'a' : static_cast<char>('0' + number / 10);
    out[2] = number == 0 ? 'v' : static_cast<char>('0' + number % 10);
    out[3] = 0;
}

int break_copy_name(const char* base, int number, char* out, int size) {
    char extension[extension_bytes];
    break_extension(number, extension);
    return name_with_extension(base, extension, out, size);
}

// The first free name of base's break copies, written with the text: a
// write_whole_file outcome, with the name in name. A copy is never readable
// by more users than the save file, and by this user alone when there is
// none (a new file, or one gone since its work was kept).
static int write_new_copy(const char* base, const char* text, int length, char* name) {
    int written = dos_write_cannot_create;
    for (int number = 0; number < break_name_count; number++) {
        if (!break_copy_name(base, number, name, dos_path_bytes)) {
            errno = ENAMETOOLONG;
            return dos_write_cannot_create;
        }
        written = write_whole_file(name, text, length, dos_new_file | dos_private, save_path);
        if (written != dos_write_exists) return written;
    }
    return written;
}

// The same names in the recovery folder, for work that can be kept nowhere
// else.
static int write_new_copy_in_store(const char* text, int length, char* name) {
    int written = dos_write_cannot_create;
    for (int number = 0; number < break_name_count; number++) {
        char plain[16];
        snprintf(plain, sizeof plain, "zired.");
        break_extension(number, plain + strlen(plain));
        written = dos_recovery_new_file(plain, text, length, name, dos_path_bytes);
        if (written != dos_write_exists) return written == 1 ? file_written : written;
    }
    return written;
}

static const char* why_not(int written, int beside_device) {
    if (beside_device) return "the save file is a device";
    return written == dos_write_exists ? "every name is taken" : dos_error_text(errno);
}

int keep_break_copy(const char* text, int length, const char* recovered_when, const char* stays_in,
                    char* kept_in) {
    char name[dos_path_bytes];
    // A device's name with another extension is a device too (CON.sav).
    int beside_device = dos_file_kind(save_path) == dos_device;
    int written =
        beside_device ? dos_write_cannot_create : write_new_copy(save_path, text, length, name);
    int beside = written == file_written;
    char why[128];
    snprintf(why, sizeof why, "%s", why_not(written, beside_device));
    if (!beside) written = write_new_copy("zired", text, length, name);
    if (written != file_written && !stays_in) written = write_new_copy_in_store(text, length, name);
    if (written == file_written) {
        if (kept_in) snprintf(kept_in, dos_path_bytes, "%s", name);
        if (recovered_when && beside) {
            error_line(error_work_recovered, name, recovered_when);
        } else if (recovered_when) {
            error_line(error_work_recovered_elsewhere, name, recovered_when, save_path);
        } else if (beside) {
            error_line(error_work_kept, name);
        } else {
            error_line_told(error_work_kept_elsewhere, name, save_path, why);
        }
    } else if (stays_in) {
        error_line_told(error_recovered_not_kept, recovered_when, save_path, stays_in);
    } else {
        error_line_told(error_work_not_kept, save_path, why);
    }
    return written == file_written;
}
