/*
 * Decides whether the pattern set in memory has changed since it was last remembered and, if so,
 * writes it to the first free name beside the save file. Both the question and the writing rest on
 * one static snapshot, which a successful copy refreshes. Until the first remember_saved_set,
 * nothing counts as unsaved.
 */
#include "files/recovery_copy.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "editor/pattern_store.h"
#include "files/error_lines.h"
#include "files/file_names.h"
#include "files/pattern_file.h"
#include "machine/machine.h"

enum { recovery_name_count = 100, extension_bytes = 4 };

// The set as the files hold it; nothing is known before the start-up has
// read them.
struct SavedSet {
    int known;
    int16_t palette[16][3];
    CharImage char_images[file_char_count];
};
static SavedSet saved_set;

void remember_saved_set() {
    saved_set.known = 1;
    memcpy(saved_set.palette, pattern_set.palette, sizeof saved_set.palette);
    memcpy(saved_set.char_images, pattern_set.char_images, sizeof saved_set.char_images);
}

int set_has_unsaved_work() {
    if (!saved_set.known) return 0;
    int count = save_count;
    // Keeps the memcmp below inside both arrays: a negative count would become a huge size_t. At 0
    // only the palette is compared.
    if (count < 0) count = 0;
    if (count > file_char_count) count = file_char_count;
    return memcmp(saved_set.palette, pattern_set.palette, sizeof saved_set.palette) != 0 ||
           memcmp(saved_set.char_images, pattern_set.char_images,
                  static_cast<size_t>(count) * sizeof(CharImage)) != 0;
}

// "sav", "sa1" ... "sa9", "s10" ... "s99".
static void recovery_extension(int number, char* out) {
    out[0] = 's';
    // 7 gives "sa7" and 42 gives "s42"; number must stay below 100, or the tens are no longer one
    // digit.
    out[1] = number < 10 ? 'a' : static_cast<char>('0' + number / 10);
    out[2] = number == 0 ? 'v' : static_cast<char>('0' + number % 10);
    out[3] = 0;
}

void write_recovery_copy() {
    if (!set_has_unsaved_work()) return;
    char name[path_field_bytes];
    int saved = pattern_cannot_open;
    for (int number = 0; number < recovery_name_count; number++) {
        char extension[extension_bytes];
        recovery_extension(number, extension);
        if (!name_with_extension(save_path, extension, name)) {
            errno = ENAMETOOLONG;
            break;
        }
        // As private as the save file, when there is one.
        saved = save_pattern_file(name, dos_new_file, save_path);
        // Only a taken name leads to the next number; success or another failure ends the search.
        if (saved != pattern_name_taken) break;
    }
    if (saved == pattern_saved) {
        // The set now counts as saved, so a second call without further changes writes no second
        // copy.
        remember_saved_set();
        error_line(error_work_kept, name);
    } else {
        const char* why = saved == pattern_name_taken ? "every name is taken" : strerror(errno);
        error_line(error_work_not_kept, save_path, why);
    }
}
