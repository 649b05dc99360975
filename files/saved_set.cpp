/*
 * Holds a snapshot of the palette and character images, and compares the set in memory with it.
 * Each remember_saved_set overwrites the snapshot and then calls the one registered listener, if
 * there is one.
 */
#include "files/saved_set.h"

#include <cstring>

#include "editor/pattern_store.h"

// The set as the files hold it; nothing is known before the start-up has
// read them.
struct SavedSet {
    int known;
    int16_t palette[16][3];
    CharImage char_images[file_char_count];
};
static SavedSet saved_set;
static void (*saved_set_listener)();

void remember_saved_set() {
    saved_set.known = 1;
    memcpy(saved_set.palette, pattern_set.palette, sizeof saved_set.palette);
    memcpy(saved_set.char_images, pattern_set.char_images, sizeof saved_set.char_images);
    // Must come last: the listener may ask set_has_unsaved_work, which answers 0 only once the
    // snapshot is fresh.
    if (saved_set_listener) saved_set_listener();
}

int set_has_unsaved_work() {
    if (!saved_set.known) return 0;
    int count = save_count;
    if (count < 0) count = 0;
    if (count > file_char_count) count = file_char_count;
    return memcmp(saved_set.palette, pattern_set.palette, sizeof saved_set.palette) != 0 ||
           memcmp(saved_set.char_images, pattern_set.char_images,
                  static_cast<size_t>(count) * sizeof(CharImage)) != 0;
}

void listen_for_saved_set(void (*listener)()) {
    // There is one slot: a later listener replaces the earlier, and null ends the calls.
    saved_set_listener = listener;
}
