#include "startup/kept_work.h"

#include <cstdio>
#include <cstring>

#include "editor/pattern_store.h"
#include "editor/texts.h"
#include "files/break_copy.h"
#include "files/recovery.h"
#include "machine/machine.h"

// The dialog offers the newest few; one choice is always "later".
enum { offered_limit = host_choice_limit - 1, found_limit = 16 };

struct KeptWork {
    char name[path_field_bytes];  // a name the start can read, as -l takes it
    char when[dos_when_bytes];    // when its session ended
    long long modified;           // the file's time, to order them by
};

static KeptWork found[found_limit];
static int found_count;

static void add_found(const char* name, const char* when, long long modified) {
    // The program reads only what its name field holds.
    if (strlen(name) >= path_field_bytes || strcmp(name, load_path) == 0) return;
    for (int i = 0; i < found_count; i++) {
        if (strcmp(found[i].name, name) == 0) return;
    }
    if (found_count == found_limit) return;
    KeptWork& work = found[found_count++];
    snprintf(work.name, sizeof work.name, "%s", name);
    snprintf(work.when, sizeof work.when, "%s", when);
    work.modified = modified;
}

// Newest first.
static void sort_found() {
    for (int i = 1; i < found_count; i++) {
        KeptWork work = found[i];
        int j = i;
        for (; j > 0 && found[j - 1].modified < work.modified; j--) found[j] = found[j - 1];
        found[j] = work;
    }
}

// The copies this start kept, then the break copies beside the save file
// that are newer than it; a copy's time is its session's last.
static void find_kept_work() {
    found_count = 0;
    long long saved = dos_file_modified(save_path);
    const RecoveryFinding* finding;
    for (int i = 0; (finding = recovery_finding(i)) != nullptr; i++) {
        if (finding->outcome != recovery_kept) continue;
        add_found(finding->file, finding->when, dos_file_modified(finding->file));
    }
    char name[dos_path_bytes];
    for (int n = 0; n < break_name_count; n++) {
        if (!break_copy_name(save_path, n, name, sizeof name)) break;
        if (dos_file_kind(name) != dos_regular_file) continue;
        long long modified = dos_file_modified(name);
        char when[dos_when_bytes];
        if (modified > saved && dos_file_time(name, when)) add_found(name, when, modified);
    }
    sort_found();
}

// The question and its texts, in the chosen language.
static char question_text[offered_limit * (path_field_bytes + 128) + 1024];
static char listed[offered_limit * (path_field_bytes + 128)];
static char choice_texts[offered_limit][path_field_bytes + 64];

static int ask(int offered) {
    HostQuestion question = {program_text(kept_title), question_text, {}, offered + 1};
    if (offered == 1) {
        text_with_values(kept_one, question_text, sizeof question_text, found[0].name,
                         found[0].when, save_path);
    } else {
        int used = 0;
        for (int i = 0; i < offered; i++) {
            if (i > 0) used += snprintf(listed + used, sizeof listed - used, "\n");
            used +=
                text_with_values(kept_listed, listed + used, static_cast<int>(sizeof listed) - used,
                                 found[i].name, found[i].when);
        }
        text_with_values(kept_several, question_text, sizeof question_text, listed, save_path);
    }
    for (int i = 0; i < offered; i++) {
        text_with_values(kept_open, choice_texts[i], sizeof choice_texts[i], found[i].name);
        question.choices[i] = choice_texts[i];
    }
    question.choices[offered] = program_text(kept_later);
    return host_ask(question);
}

void offer_kept_work(StartupOptions* options) {
    find_kept_work();
    if (found_count == 0) return;
    int offered = found_count < offered_limit ? found_count : offered_limit;
    int chosen = ask(offered);
    if (chosen < 0 || chosen >= offered) return;
    // As -l of the copy: its patterns and its palette; the save file stays.
    snprintf(load_path, sizeof load_path, "%s", found[chosen].name);
    snprintf(options->palette_option, sizeof options->palette_option, "%s", found[chosen].name);
    options->use_palette = 1;
    read_startup_files(options);
}
