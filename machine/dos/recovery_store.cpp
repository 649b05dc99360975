// The recovery copies of unsaved work, in the user's private state folder
// (machine/dos/state_folder.h), which is checked when it is opened and
// reached through the folder held from then on. A save file's copies are
// named from its full path: KEY-N.ptn for place N (0 to recovery_places -
// 1), where KEY is a hash of the path, beside KEY-N.lock, which the session
// using the place holds locked and which names the save file, so that a
// copy is never taken for another file's. A copy is a pattern file as a
// save writes it, written whole.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "formats/sjis.h"
#include "machine/dos/dos_names.h"
#include "machine/dos/host_files.h"
#include "machine/dos/state_folder.h"
#include "machine/machine.h"
#include "machine/model.h"

enum { recovery_places = 8, place_name_bytes = 48, trouble_bytes = 160, aside_tries = 10 };

struct RecoveryPlace {
    intptr_t lock;  // held while the place is this session's, or -1
    int number;
    char copy[place_name_bytes];
    char lock_name[place_name_bytes];
};

static StateFolder store = {-1, -1, {}};
// This session's place, and the abandoned copies that the claim holds.
static RecoveryPlace own = {-1, 0, {}, {}};
static RecoveryPlace orphans[recovery_places];
static int orphan_count;
static int kept_at_exit;
// Why no copy could be kept, since the store was refused or a write failed.
static char trouble[trouble_bytes];

// The save file the places are for: its full path and its key; empty for none.
static char full_path[host_path_bytes];
static uint64_t full_key;

// FNV-1a, 64 bits: the name of a path's places.
static uint64_t path_key(const char* path) {
    uint64_t h = 14695981039346656037ull;
    for (const char* p = path; *p; p++) {
        h ^= static_cast<unsigned char>(*p);
        h *= 1099511628211ull;
    }
    return h;
}

static void place_names(int n, RecoveryPlace* place) {
    place->lock = -1;
    place->number = n;
    unsigned long long key = full_key;
    snprintf(place->copy, sizeof place->copy, "%016llx-%d.ptn", key, n);
    snprintf(place->lock_name, sizeof place->lock_name, "%016llx-%d.lock", key, n);
}

static void give_back(RecoveryPlace* place, int remove) {
    if (place->lock < 0) return;
    if (remove && store.handle >= 0) state_file_remove(&store, place->copy);
    state_lock_give(&store, place->lock, place->lock_name, remove);
    place->lock = -1;
}

static void give_back_orphans() {
    for (int i = 0; i < orphan_count; i++) give_back(&orphans[i], 0);
    orphan_count = 0;
}

// 0, with why kept for the user and errno as it was.
static int troubled(const char* why) {
    int kept = errno;
    snprintf(trouble, sizeof trouble, "%s", why);
    errno = kept;
    return 0;
}

// The store open, at the place its path leads to now: a folder removed or
// moved away since is opened (with make 1, made) again, and this session's
// place there taken anew.
static int open_store(int make) {
    if (store.handle >= 0 && !state_folder_moved(&store)) return 1;
    if (store.handle >= 0) {
        give_back(&own, 0);
        give_back_orphans();
        state_folder_close(&store);
    }
    const char* why;
    int opened = state_folder_open(&store, make, &why);
    if (opened == state_refused) troubled(why);
    if (opened != state_opened) return 0;
    // What sessions killed as they wrote left: temporary files.
    state_folder_sweep(&store);
    return 1;
}

// A link where a file of the store belongs is removed, never followed.
static int kind_without_links(const char* name) {
    int kind = state_file_kind(&store, name);
    if (kind == state_link && state_file_remove(&store, name)) return state_no_file;
    return kind;
}

// The places of the save file that no live session holds: a lock without a
// copy goes; a copy whose lock names this save file, or whose lock went
// away while its session ran, is held for the caller.
static void hold_orphans() {
    for (int n = 0; n < recovery_places; n++) {
        RecoveryPlace place;
        place_names(n, &place);
        int copy_kind = kind_without_links(place.copy);
        int lock_kind = kind_without_links(place.lock_name);
        if (copy_kind == state_no_file && lock_kind == state_no_file) continue;
        place.lock = state_lock_take(&store, place.lock_name);
        if (place.lock < 0) continue;  // a live session's, or no lock to be had
        if (copy_kind == state_no_file) {
            state_lock_give(&store, place.lock, place.lock_name, 1);
            continue;
        }
        char holder[host_path_bytes];
        state_lock_read(place.lock, holder, sizeof holder);
        // One of another file of the same key stays as it is.
        if (copy_kind == state_file && (!holder[0] || strcmp(holder, full_path) == 0)) {
            orphans[orphan_count++] = place;
        } else {
            state_lock_give(&store, place.lock, place.lock_name, 0);
        }
    }
}

int dos_recovery_claim(const char* save_name, int take_orphans) {
    give_back(&own, 1);
    give_back_orphans();
    kept_at_exit = 0;
    full_path[0] = 0;
    char path[host_path_bytes];
    if (dos_host_name(save_name, path) < 0 || !host_full_path(path, full_path, host_path_bytes)) {
        full_path[0] = 0;
        return 0;
    }
    full_key = path_key(full_path);
    // The folder is looked in, and made only once there is a copy to keep.
    if (take_orphans && open_store(0)) hold_orphans();
    return 1;
}

// This session's place: the first that no one holds and that keeps no copy.
// A place whose lock went while the session held it (the folder cleaned by a
// tool) is taken again first, copy and all, unless another has it now.
static int take_own_place() {
    if (own.lock >= 0 && state_lock_stands(&store, own.lock, own.lock_name)) return 1;
    int before = own.lock >= 0 ? own.number : -1;
    give_back(&own, 0);
    int failure = 0;  // why a place that no one holds could not be taken
    for (int i = -1; i < recovery_places; i++) {
        int n = i < 0 ? before : i;
        if (n < 0 || (i >= 0 && n == before)) continue;
        RecoveryPlace place;
        place_names(n, &place);
        place.lock = state_lock_take(&store, place.lock_name);
        if (place.lock == -1) failure = errno;
        if (place.lock < 0) continue;
        int free_place = n == before || kind_without_links(place.copy) == state_no_file;
        if (free_place && state_lock_write(place.lock, full_path)) {
            own = place;
            return 1;
        }
        if (free_place) failure = errno;
        state_lock_give(&store, place.lock, place.lock_name, 0);
    }
    return troubled(failure ? strerror(failure) : "every place is taken by another session");
}

static void shown_path(const char* name, char* where, int where_size) {
    char path[host_path_bytes];
    if (!state_file_path(&store, name, path, sizeof path) ||
        utf8_to_sjis(path, where, where_size) < 0) {
        snprintf(where, static_cast<size_t>(where_size), "?");
    }
}

int dos_recovery_orphan(int index, char* text, int size, char* when, char* where, int where_size) {
    if (index < 0 || index >= orphan_count) return -1;
    const RecoveryPlace& place = orphans[index];
    if (!state_file_time(&store, place.copy, when, dos_when_bytes)) {
        snprintf(when, dos_when_bytes, "?");
    }
    shown_path(place.copy, where, where_size);
    int n = state_file_read(&store, place.copy, text, size);
    return n < 0 ? 0 : n;
}

void dos_recovery_orphan_done(int index, int remove) {
    if (index >= 0 && index < orphan_count) give_back(&orphans[index], remove);
}

int dos_recovery_set_aside(int index, char* where, int where_size) {
    if (index < 0 || index >= orphan_count) return 0;
    RecoveryPlace* place = &orphans[index];
    char when[dos_when_bytes], stamp[dos_when_bytes];
    if (!state_file_time(&store, place->copy, when, sizeof when, stamp, sizeof stamp)) {
        snprintf(stamp, sizeof stamp, "unknown");
    }
    char aside[place_name_bytes + dos_when_bytes + 16];
    for (int attempt = 0; attempt < aside_tries; attempt++) {
        int n = attempt == 0
                    ? snprintf(aside, sizeof aside, "unreadable-%016llx-%d-%s.ptn",
                               static_cast<unsigned long long>(full_key), place->number, stamp)
                    : snprintf(aside, sizeof aside, "unreadable-%016llx-%d-%s-%d.ptn",
                               static_cast<unsigned long long>(full_key), place->number, stamp,
                               attempt + 1);
        if (n < 0 || n >= static_cast<int>(sizeof aside)) return 0;
        if (state_file_rename(&store, place->copy, aside)) {
            shown_path(aside, where, where_size);
            give_back(place, 1);
            return 1;
        }
        if (errno != EEXIST) return 0;
    }
    return 0;
}

// The place still this session's, in the folder the path leads to.
static int place_stands() {
    return full_path[0] && open_store(1) && take_own_place();
}

int dos_recovery_write(const char* bytes, int length) {
    if (!place_stands()) return 0;
    if (!state_file_write(&store, own.copy, bytes, length, 1)) return troubled(strerror(errno));
    trouble[0] = 0;
    return 1;
}

int dos_recovery_kept() {
    return own.lock >= 0 && store.handle >= 0 && !state_folder_moved(&store) &&
           state_lock_stands(&store, own.lock, own.lock_name) &&
           state_file_kind(&store, own.copy) == state_file;
}

void dos_recovery_discard() {
    if (own.lock >= 0) state_file_remove(&store, own.copy);
}

int dos_recovery_new_file(const char* name, const char* bytes, int length, char* where,
                          int where_size) {
    if (!open_store(1)) return dos_write_cannot_create;
    shown_path(name, where, where_size);
    if (state_file_write(&store, name, bytes, length, 0)) return 1;
    return errno == EEXIST ? dos_write_exists : dos_write_cannot_create;
}

int dos_recovery_trouble(char* folder, int folder_size, char* why, int why_size) {
    if (!trouble[0]) return 0;
    if (utf8_to_sjis(store.path, folder, folder_size) < 0) {
        snprintf(folder, static_cast<size_t>(folder_size), "?");
    }
    snprintf(why, static_cast<size_t>(why_size), "%s", trouble);
    return 1;
}

void dos_recovery_keep_at_exit() {
    kept_at_exit = 1;
}

void recovery_store_end() {
    give_back_orphans();
    // Kept at exit, the copy is left as a killed session leaves it: the next
    // start finds it.
    give_back(&own, !kept_at_exit);
    state_folder_close(&store);
}

// The previous version of a file saved in place, for which no backup could
// be made beside it: KEY.bak, which takes no place.
int dos_recovery_keep_previous(const char* bytes, int length, char* where, int where_size) {
    if (!place_stands()) return 0;
    char name[place_name_bytes];
    snprintf(name, sizeof name, "%016llx.bak", static_cast<unsigned long long>(full_key));
    shown_path(name, where, where_size);
    if (!state_file_write(&store, name, bytes, length, 1)) return troubled(strerror(errno));
    return 1;
}
