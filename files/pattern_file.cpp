// The saves and the loads of the pattern file, which tell the user how they
// went.
#include "files/pattern_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "editor/pattern_store.h"
#include "files/acknowledge.h"
#include "files/error_lines.h"
#include "files/file_names.h"
#include "files/pattern_text.h"
#include "files/recovery.h"
#include "files/saved_set.h"
#include "machine/machine.h"

// The text of the save being written.
static char save_text[pattern_text_max_bytes];

// What the last save did to keep what an in-place write could lose.
struct InPlaceSave {
    int without_backup;  // only an in-place write could save it, and no backup stood beside it
    int previous_kept;   // its previous version went to the recovery folder, to previous
    int in_place;        // it was opened to be written in place
    int held;            // the text was on the disk in the recovery folder before the write
    int previous_lost;   // the disk failed as the previous version was written there
    char previous[dos_path_bytes];
};
static InPlaceSave last_save;

// The file's previous version, kept in the recovery folder for a save that
// must write it in place and could make no backup beside it: 1, with where
// it lies (Shift_JIS).
static int keep_previous_version(const char* path, char* where, int where_size) {
    const char* bytes;
    int got = read_previous_version(path, &bytes);
    return got >= 0 && recovery_keep_previous(bytes, got, where, where_size);
}

static int save_outcome(int opened) {
    switch (opened) {
        case dos_write_is_directory:
            return pattern_is_directory;
        case dos_write_exists:
            return pattern_name_taken;
        case dos_write_bad_name:
            return pattern_bad_name;
        default:
            return pattern_cannot_open;
    }
}

int save_pattern_file(const char* path, int how, const char* like) {
    last_save = {};
    int length = format_pattern_text(save_text, sizeof save_text);
    if (length < 0) return pattern_write_failed;
    if (how == dos_replace && take_backup_made(path)) how |= dos_backed_up;
    FILE* stream;
    int opened = dos_write_open(path, "wb", how, like, &stream, length);
    if (opened == dos_write_in_place_only) {
        // Nothing but the file itself can take the new text (another user's
        // file in a shared folder, a folder that takes no new file): its
        // previous version goes where it can first, and it is written in
        // place either way.
        last_save.without_backup = 1;
        errno = 0;
        last_save.previous_kept = keep_previous_version(
            path, last_save.previous, static_cast<int>(sizeof last_save.previous));
        // A disk that fails to write is no disk to go on writing to.
        last_save.previous_lost = !last_save.previous_kept && errno == EIO;
        if (last_save.previous_lost) return pattern_write_failed;
        opened = dos_write_open(path, "wb", how | dos_backed_up, like, &stream, length);
    }
    if (opened != dos_write_opened) return save_outcome(opened);
    if (dos_write_in_place(stream)) {
        // A crash or a kill from the first byte on would leave the file torn:
        // the new text is on the disk in the recovery folder before it.
        last_save.in_place = 1;
        last_save.held = recovery_hold_save(save_text, length);
    }
    int written =
        fwrite(save_text, 1, static_cast<size_t>(length), stream) == static_cast<size_t>(length);
    return dos_write_close(stream, written) ? pattern_saved : pattern_write_failed;
}

// The screen's word on a save: 1 when the file was written.
static int tell_save(int saved) {
    int message = message_save_cannot_open;
    if (saved == pattern_saved) {
        message = message_saved;
        remember_saved_set();
    }
    if (saved == pattern_write_failed) message = message_save_cannot_write;
    if (saved == pattern_bad_name) report_bad_name(save_path);
    acknowledge_file_message(message);
    return saved == pattern_saved;
}

int write_pattern_file() {
    return tell_save(save_pattern_file(save_path));
}

// The backup name of the save file, as a line on standard error shows it.
static void shown_backup_name(char* name, int size) {
    if (!backup_name(save_path, name, size)) snprintf(name, static_cast<size_t>(size), "(.bak)");
}

// The line on standard error of a save that had no backup beside its file:
// what was kept instead, or that nothing was.
static void tell_missing_backup(int made) {
    if (made != backup_failed && !last_save.without_backup) return;
    char name[dos_path_bytes];
    shown_backup_name(name, sizeof name);
    if (last_save.previous_lost) {
        const char* where = last_save.previous[0] ? last_save.previous : name;
        error_line_told(error_backup_not_written, save_path, where, strerror(EIO));
    } else if (last_save.previous_kept) {
        error_line_told(error_previous_kept, save_path, name, backup_failure(), last_save.previous);
    } else if (last_save.without_backup && last_save.in_place && !last_save.held) {
        error_line_told(error_nothing_kept, save_path, name, backup_failure(), recovery_refusal());
    } else {
        error_line_told(error_no_backup, save_path, name, backup_failure());
    }
}

int backup_and_save() {
    int made = make_backup(save_path);
    // A file that could not be kept is never replaced, nor saved over after
    // a disk failed to write its copy.
    if (made == backup_too_large || made == backup_io_error) {
        char name[dos_path_bytes];
        shown_backup_name(name, sizeof name);
        if (made == backup_too_large) {
            error_line_told(error_too_large_to_save, save_path);
        } else {
            error_line_told(error_backup_not_written, save_path, name, backup_failure());
        }
        acknowledge_file_message(made == backup_too_large ? message_save_cannot_open
                                                          : message_save_cannot_write);
        return 0;
    }
    int saved = save_pattern_file(save_path);
    tell_missing_backup(made);
    return tell_save(saved);
}

void load_pattern_file() {
    int read = read_pattern_file(load_path, read_palette_and_images);
    if (!read && errno == EFBIG) report_too_large(load_path);
    if (read) remember_saved_set();
    acknowledge_file_message(read ? message_loaded : message_load_cannot_open);
}
