// The recovery copy: while the set differs from what the files hold, a copy
// of it is kept in the user's private state folder (machine.h's recovery
// copies), written at most a second after a change, so that a crash, a kill
// or a lost power loses at most that second of work. Nothing is written and
// no timer waits while nothing changes. The next start with the same save
// file turns a copy that no live session holds into a break copy beside the
// save file. ZIRED_RECOVERY=0 turns it off.
#pragma once

#include "machine/machine.h"

// Before the start-up summary, once the files are read: the copies of
// earlier sessions of this save file that ended without removing theirs
// are kept as break copies (or left where they are, and told; one that is
// no pattern file of this program's is set aside, and told), and this
// session takes its own place. That no copy can be kept (the state folder
// refused, or a write failed) is told once, on standard error.
void recovery_start();
// The set in memory is what the files hold: the copy goes.
void recovery_set_saved();
// The work could be kept nowhere at the program's end: the copy is brought
// up to date and stays for the next start.
void recovery_keep_at_exit();
// Writes the copy now, when the set differs from the files (the page, as it
// is hidden and may be discarded without a word).
void recovery_write_now();

// A save that writes its file in place (no new file can take its place)
// keeps what a crash in the write would lose in the recovery folder first.
// recovery_keep_previous keeps the file's previous version there, where no
// backup of it could be made beside it: 1, with where it lies (Shift_JIS).
// recovery_hold_save makes the text about to be written this session's
// copy, on the disk: 1 when it is, so that the next start recovers it
// should the write be cut short. Both give 0 when recovery is off or its
// store takes nothing, and recovery_refusal then says why.
int recovery_keep_previous(const char* bytes, int length, char* where, int where_size);
int recovery_hold_save(const char* text, int length);
const char* recovery_refusal();

// What the start found of earlier sessions' work, for a host to show: each
// copy kept as a break copy (file: where), left where it lies because it
// could be kept nowhere (file: the copy), or set aside because it could not
// be read (file: where it now lies), with when its session last kept it.
// Names are Shift_JIS.
enum { recovery_kept = 0, recovery_left = 1, recovery_set_aside = 2 };
enum { recovery_finding_limit = 8 };
struct RecoveryFinding {
    int outcome;
    char file[dos_path_bytes];
    char when[dos_when_bytes];
};
int recovery_finding_count();
// nullptr past the last.
const RecoveryFinding* recovery_finding(int index);
