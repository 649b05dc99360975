#include "files/unsaved_work.h"

#include "files/break_copy.h"
#include "files/pattern_text.h"
#include "files/recovery.h"
#include "files/saved_set.h"

// The text of the break copy.
static char break_text[pattern_text_max_bytes];

void write_break_copy() {
    if (!set_has_unsaved_work()) return;
    int length = format_pattern_text(break_text, sizeof break_text);
    if (length >= 0 && keep_break_copy(break_text, length)) {
        remember_saved_set();
        return;
    }
    // Kept nowhere else: the recovery copy stays for the next start.
    recovery_keep_at_exit();
}
