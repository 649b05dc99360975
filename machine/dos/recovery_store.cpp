// The recovery copies of unsaved work, in the user's private state folder.
// A save file's copies are named from its full path: KEY-N.ptn for place N
// (0 to recovery_places - 1), where KEY is a hash of the path, beside
// KEY-N.lock, which the session using the place holds locked and which
// names the save file, so that a copy is never taken for another file's.
// A copy is a pattern file as a save writes it, written whole.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "formats/sjis.h"
#include "machine/dos/dos_names.h"
#include "machine/dos/host_files.h"
#include "machine/machine.h"
#include "machine/model.h"

enum { recovery_places = 8 };

struct RecoveryPlace {
    intptr_t lock;  // held while the place is this session's, or -1
    char copy[host_path_bytes];
    char lock_path[host_path_bytes];
};

// This session's place, and the abandoned copies that the claim holds.
static RecoveryPlace own = {-1, {}, {}};
static RecoveryPlace orphans[recovery_places];
static int orphan_count;
static int kept_at_exit;

// FNV-1a, 64 bits: the name of a path's places.
static uint64_t path_key(const char* path) {
    uint64_t h = 14695981039346656037ull;
    for (const char* p = path; *p; p++) {
        h ^= static_cast<unsigned char>(*p);
        h *= 1099511628211ull;
    }
    return h;
}

static int place_names(const char* folder, uint64_t key, int n, RecoveryPlace* place) {
    int a = snprintf(place->copy, sizeof place->copy, "%s/%016llx-%d.ptn", folder,
                     static_cast<unsigned long long>(key), n);
    int b = snprintf(place->lock_path, sizeof place->lock_path, "%s/%016llx-%d.lock", folder,
                     static_cast<unsigned long long>(key), n);
    return a > 0 && a < host_path_bytes && b > 0 && b < host_path_bytes;
}

static void give_back(RecoveryPlace* place, int remove) {
    if (place->lock < 0) return;
    if (remove) host_remove(place->copy);
    host_lock_give(place->lock, place->lock_path, remove);
    place->lock = -1;
}

static void give_back_orphans() {
    for (int i = 0; i < orphan_count; i++) give_back(&orphans[i], 0);
    orphan_count = 0;
}

// The save file the places are for: its full path and its key; empty for none.
static char full_path[host_path_bytes];
static uint64_t full_key;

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
    char folder[host_path_bytes];
    if (!take_orphans || !host_state_folder(folder, sizeof folder, 0)) return 1;
    // What sessions killed as they wrote left: temporary files, and locks
    // taken for a copy that was never written.
    host_sweep_temps(folder);
    for (int n = 0; n < recovery_places; n++) {
        RecoveryPlace place;
        if (!place_names(folder, full_key, n, &place)) break;
        int copy_kind = host_file_kind(place.copy);
        if (copy_kind == host_no_file && host_file_kind(place.lock_path) == host_no_file) continue;
        place.lock = host_lock_take(place.lock_path);
        if (place.lock < 0) continue;  // a live session's, or no lock to be had
        if (copy_kind == host_no_file) {
            host_lock_give(place.lock, place.lock_path, 1);
            continue;
        }
        char holder[host_path_bytes];
        host_lock_read(place.lock, holder, sizeof holder);
        // A copy of this save file that no one holds; one of another file
        // of the same key stays as it is.
        if (strcmp(holder, full_path) == 0 && host_file_kind(place.copy) == host_regular_file) {
            orphans[orphan_count++] = place;
        } else {
            host_lock_give(place.lock, place.lock_path, 0);
        }
    }
    return 1;
}

// This session's place: the first that no one holds and that keeps no copy.
static int take_own_place() {
    if (own.lock >= 0) return 1;
    char folder[host_path_bytes];
    if (!full_path[0] || !host_state_folder(folder, sizeof folder, 1)) return 0;
    for (int n = 0; n < recovery_places; n++) {
        RecoveryPlace place;
        if (!place_names(folder, full_key, n, &place)) return 0;
        place.lock = host_lock_take(place.lock_path);
        if (place.lock < 0) continue;
        if (host_file_kind(place.copy) == host_no_file && host_lock_write(place.lock, full_path)) {
            own = place;
            return 1;
        }
        host_lock_give(place.lock, place.lock_path, 0);
    }
    return 0;
}

int dos_recovery_orphan(int index, char* text, int size, char* when, char* where, int where_size) {
    if (index < 0 || index >= orphan_count) return -1;
    const RecoveryPlace& place = orphans[index];
    if (!host_file_time(place.copy, when, dos_when_bytes)) snprintf(when, dos_when_bytes, "?");
    if (utf8_to_sjis(place.copy, where, where_size) < 0) snprintf(where, where_size, "?");
    FILE* f = host_open_read(place.copy);
    if (!f) return 0;
    int n = static_cast<int>(fread(text, 1, static_cast<size_t>(size), f));
    fclose(f);
    return n;
}

void dos_recovery_orphan_done(int index, int remove) {
    if (index >= 0 && index < orphan_count) give_back(&orphans[index], remove);
}

int dos_recovery_write(const char* bytes, int length) {
    if (!take_own_place()) return 0;
    HostWrite w;
    // As private as the lock file: for this user alone.
    if (host_write_open(&w, own.copy, host_replace, own.lock_path, length) != host_write_opened) {
        return 0;
    }
    int written =
        fwrite(bytes, 1, static_cast<size_t>(length), w.stream) == static_cast<size_t>(length);
    return host_write_close(&w, written);
}

void dos_recovery_discard() {
    if (own.lock >= 0) host_remove(own.copy);
}

int dos_recovery_folder(char* out, int size) {
    char folder[host_path_bytes];
    return host_state_folder(folder, sizeof folder, 1) && utf8_to_sjis(folder, out, size) >= 0;
}

void dos_recovery_keep_at_exit() {
    kept_at_exit = 1;
}

void recovery_store_end() {
    give_back_orphans();
    if (kept_at_exit) {
        // Left as a killed session leaves it: the next start finds it.
        if (own.lock >= 0) host_lock_give(own.lock, own.lock_path, 0);
        own.lock = -1;
        return;
    }
    give_back(&own, 1);
}

// The previous version of a file saved in place, for which no backup could
// be made beside it.
int dos_recovery_keep_previous(const char* bytes, int length, char* where, int where_size) {
    char folder[host_path_bytes], name[host_path_bytes];
    if (!take_own_place() || !host_state_folder(folder, sizeof folder, 1)) return 0;
    int n = snprintf(name, sizeof name, "%s/%016llx.bak", folder,
                     static_cast<unsigned long long>(full_key));
    if (n < 0 || n >= host_path_bytes || utf8_to_sjis(name, where, where_size) < 0) return 0;
    HostWrite w;
    // The name itself, never what a link there names; as private as the lock.
    if (host_write_open(&w, name, host_backup, own.lock_path, length) != host_write_opened) {
        return 0;
    }
    int written =
        fwrite(bytes, 1, static_cast<size_t>(length), w.stream) == static_cast<size_t>(length);
    return host_write_close(&w, written);
}
