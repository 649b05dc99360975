#include "files/recovery.h"

#include <cstdio>
#include <cstring>

#include "editor/pattern_store.h"
#include "files/break_copy.h"
#include "files/error_lines.h"
#include "files/pattern_file.h"
#include "machine/machine.h"

// The longest a change waits for its copy; the most copies one start keeps.
enum { recovery_delay_ms = 1000, recovered_limit = 8 };

static int running;                     // recovery is on and has a place
static char claimed[path_field_bytes];  // the save file the place is for
static int written_length;              // the copy on disk holds written_text, or -1: none
static char written_text[pattern_text_max_bytes];
static char text[pattern_text_max_bytes];
static char orphan_text[pattern_text_max_bytes + 1];
static RecoveredWork recovered[recovered_limit];
static int recovered_count;

static int enabled() {
    const char* setting = dos_getenv("ZIRED_RECOVERY");
    return !setting || strcmp(setting, "0") != 0;
}

static void claim(int orphans) {
    snprintf(claimed, sizeof claimed, "%s", save_path);
    written_length = -1;
    running = dos_recovery_claim(save_path, orphans);
}

// The first copy that cannot be kept is told, once: from then on a crash
// may lose the work.
static void tell_refused() {
    static int told;
    if (told) return;
    told = 1;
    char folder[dos_path_bytes];
    if (!dos_recovery_folder(folder, static_cast<int>(sizeof folder)))
        snprintf(folder, sizeof folder, "?");
    error_line_told(error_recovery_refused, folder);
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
    if (length == written_length && memcmp(text, written_text, static_cast<size_t>(length)) == 0) {
        return 0;
    }
    if (!dos_recovery_write(text, length)) {
        tell_refused();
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

// A copy is a whole pattern file as a save writes it: anything else is no
// copy of this program's to recover (it is never torn, being written whole).
static int whole_copy(const char* copy, int length) {
    static const char head[] = "\r\n.palette\r\n";
    static const char tail[] = "/\r\n";
    int count = (length - pattern_text_bytes(0)) / (pattern_text_bytes(1) - pattern_text_bytes(0));
    return length >= pattern_text_bytes(0) && length == pattern_text_bytes(count) &&
           count <= file_char_count && memcmp(copy, head, sizeof head - 1) == 0 &&
           memcmp(copy + length - (sizeof tail - 1), tail, sizeof tail - 1) == 0;
}

// The kept copy's time is its session's last, as a break copy's is.
static void note_recovered(const char* kept_in, const char* when, const char* copy) {
    dos_file_time_like(kept_in, copy);
    if (recovered_count == recovered_limit) return;
    RecoveredWork& work = recovered[recovered_count++];
    snprintf(work.kept_in, sizeof work.kept_in, "%s", kept_in);
    snprintf(work.when, sizeof work.when, "%s", when);
}

void recovery_start() {
    recovered_count = 0;
    if (!enabled()) return;
    claim(1);
    char when[dos_when_bytes];
    char where[dos_path_bytes];
    char kept_in[dos_path_bytes];
    for (int i = 0;; i++) {
        int length = dos_recovery_orphan(i, orphan_text, pattern_text_max_bytes + 1, when, where,
                                         static_cast<int>(sizeof where));
        if (length < 0) break;
        if (!whole_copy(orphan_text, length)) {
            dos_recovery_orphan_done(i, 0);
            continue;
        }
        int kept = save_file_holds(orphan_text, length);
        if (!kept && keep_break_copy(orphan_text, length, when, where, kept_in)) {
            note_recovered(kept_in, when, where);
            kept = 1;
        }
        dos_recovery_orphan_done(i, kept);
    }
    if (running) input_watch_set(on_watch, recovery_delay_ms);
}

const RecoveredWork* recovered_work(int index) {
    return index >= 0 && index < recovered_count ? &recovered[index] : nullptr;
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
    if (length != written_length || memcmp(text, written_text, static_cast<size_t>(length)) != 0) {
        if (!dos_recovery_write(text, length)) return 0;
        memcpy(written_text, text, static_cast<size_t>(length));
        written_length = length;
    }
    return 1;
}

const char* recovery_refusal() {
    return enabled() ? "the recovery folder takes none" : "recovery is off: ZIRED_RECOVERY=0";
}
