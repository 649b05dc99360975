#include "files/recovery.h"

#include <cstdio>
#include <cstring>

#include "editor/pattern_store.h"
#include "files/break_copy.h"
#include "files/error_lines.h"
#include "files/pattern_text.h"
#include "files/saved_set.h"
#include "machine/machine.h"

// The longest a change waits for its copy.
enum { recovery_delay_ms = 1000 };

static int trouble_told;                // the line that no copy can be kept was said
static int running;                     // recovery is on and has a place
static char claimed[path_field_bytes];  // the save file the place is for
static int written_length;              // the copy on disk holds written_text, or -1: none
static char written_text[pattern_text_max_bytes];
static char text[pattern_text_max_bytes];
static char orphan_text[pattern_text_max_bytes + 1];

static int enabled() {
    const char* setting = dos_getenv("ZIRED_RECOVERY");
    return !setting || strcmp(setting, "0") != 0;
}

static void claim(int orphans) {
    snprintf(claimed, sizeof claimed, "%s", save_path);
    written_length = -1;
    running = dos_recovery_claim(save_path, orphans);
}

// Once in a session, the first time no copy could be kept: from then on a
// crash would lose the work, and the user is to know it, and why.
static void tell_trouble() {
    char folder[dos_path_bytes], why[160];
    if (trouble_told || !dos_recovery_trouble(folder, sizeof folder, why, sizeof why)) return;
    trouble_told = 1;
    error_line_told(error_recovery_not_kept, folder, why);
}

// The copy as the set now stands: written when it differs from the files
// and from the copy on disk, removed when the set is what the files hold.
// 1 when it changed.
static int bring_up_to_date() {
    if (strcmp(claimed, save_path) != 0) claim(0);
    if (!running) return 0;
    if (!set_has_unsaved_work()) {
        if (written_length < 0) return 0;
        dos_recovery_discard();
        written_length = -1;
        return 1;
    }
    int length = format_pattern_text(text, sizeof text);
    if (length < 0) return 0;
    // A copy that went (the folder cleaned by a tool) is made again.
    if (length == written_length && memcmp(text, written_text, static_cast<size_t>(length)) == 0 &&
        dos_recovery_kept()) {
        return 0;
    }
    if (!dos_recovery_write(text, length)) {
        tell_trouble();
        return 0;
    }
    memcpy(written_text, text, static_cast<size_t>(length));
    written_length = length;
    return 1;
}

// A second after the input that may have changed the set. A copy that
// changed is looked at again a second on, since work goes on without input
// too (a held shift button); one that did not waits for the next input.
static void on_watch() {
    if (bring_up_to_date()) input_watch_arm();
}

// The save file as it is on disk equals the copy: nothing to recover.
static int save_file_holds(const char* copy, int length) {
    FILE* f = dos_fopen(save_path, "rb");
    if (!f) return 0;
    int same = 1;
    char block[512];
    int at = 0;
    for (;;) {
        int n = static_cast<int>(fread(block, 1, sizeof block, f));
        if (n <= 0) break;
        if (at + n > length || memcmp(block, copy + at, static_cast<size_t>(n)) != 0) {
            same = 0;
            break;
        }
        at += n;
    }
    fclose(f);
    return same && at == length;
}

// What the start found of earlier sessions' work.
static RecoveryFinding findings[recovery_finding_limit];
static int finding_count;

static void note_finding(int outcome, const char* file, const char* when) {
    if (finding_count == recovery_finding_limit) return;
    RecoveryFinding& f = findings[finding_count++];
    f.outcome = outcome;
    snprintf(f.file, sizeof f.file, "%s", file);
    snprintf(f.when, sizeof f.when, "%s", when);
}

// A copy is always the program's own output, a pattern file as a save
// writes it: anything else (cut short, grown, damaged) is set aside and
// told, never recovered, and never holds its place.
static void recover(int index, int length, const char* when, const char* where) {
    char kept_in[dos_path_bytes];
    if (!pattern_text_is_clean(orphan_text, length)) {
        if (dos_recovery_set_aside(index, kept_in, sizeof kept_in)) {
            error_line(error_copy_set_aside, kept_in);
            note_finding(recovery_set_aside, kept_in, when);
        } else {
            dos_recovery_orphan_done(index, 0);
        }
        return;
    }
    if (save_file_holds(orphan_text, length)) {
        dos_recovery_orphan_done(index, 1);
        return;
    }
    int kept = keep_break_copy(orphan_text, length, when, where, kept_in);
    // The kept copy's time is its session's last, as a break copy's is.
    if (kept) dos_file_time_like(kept_in, where);
    note_finding(kept ? recovery_kept : recovery_left, kept ? kept_in : where, when);
    dos_recovery_orphan_done(index, kept);
}

void recovery_start() {
    if (!enabled()) return;
    listen_for_saved_set(recovery_set_saved);
    claim(1);
    tell_trouble();
    char when[dos_when_bytes];
    char where[dos_path_bytes];
    for (int i = 0;; i++) {
        int length = dos_recovery_orphan(i, orphan_text, pattern_text_max_bytes + 1, when, where,
                                         static_cast<int>(sizeof where));
        if (length < 0) break;
        recover(i, length, when, where);
    }
    if (running) input_watch_set(on_watch, recovery_delay_ms);
}

int recovery_finding_count() {
    return finding_count;
}

const RecoveryFinding* recovery_finding(int index) {
    return index >= 0 && index < finding_count ? &findings[index] : nullptr;
}

void recovery_set_saved() {
    if (running && written_length >= 0) bring_up_to_date();
}

void recovery_keep_at_exit() {
    if (!running) return;
    bring_up_to_date();
    if (written_length >= 0) dos_recovery_keep_at_exit();
}

void recovery_write_now() {
    if (running) bring_up_to_date();
}

// The store as a save in place finds it: recovery on, and its place for the
// save file now named.
static int store_for_save() {
    if (running && strcmp(claimed, save_path) != 0) claim(0);
    return running;
}

int recovery_keep_previous(const char* bytes, int length, char* where, int where_size) {
    return store_for_save() && dos_recovery_keep_previous(bytes, length, where, where_size);
}

int recovery_hold_save(const char* text, int length) {
    if (!store_for_save()) return 0;
    if (length != written_length || memcmp(text, written_text, static_cast<size_t>(length)) != 0 ||
        !dos_recovery_kept()) {
        if (!dos_recovery_write(text, length)) return 0;
        memcpy(written_text, text, static_cast<size_t>(length));
        written_length = length;
    }
    return 1;
}

const char* recovery_refusal() {
    if (!enabled()) return "recovery is off: ZIRED_RECOVERY=0";
    static char why[160];
    char folder[dos_path_bytes];
    return dos_recovery_trouble(folder, sizeof folder, why, sizeof why)
               ? why
               : "the recovery folder takes none";
}
