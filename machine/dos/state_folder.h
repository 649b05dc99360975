// The user's private state folder, where the recovery copies are kept
// (machine/dos/recovery_store.cpp), as the host file layer reaches it:
// checked from its root down when it is opened and held open from then on,
// so that every file of it is reached through the very folder that was
// checked, never through a path that another user could make lead
// elsewhere. A link in it is never followed: it is removed or refused.
// state_folder_posix.cpp and state_folder_windows.cpp.
//
// Names of files in the folder are plain names (no "/"), UTF-8.
#pragma once
#include <cstdint>

#include "machine/dos/host_files.h"

struct StateFolder {
    intptr_t handle;             // the folder held open, or -1
    intptr_t parent;             // the folder above it, held too where the host needs it, or -1
    char path[host_path_bytes];  // where it is, for the user's eyes
};

// Opens the state folder: $XDG_STATE_HOME/zired/recovery
// (~/.local/state/... without it) on POSIX, %LOCALAPPDATA%\ZireD\recovery
// on Windows. With make 1, what is missing is made, for this user alone,
// and each new folder's entry is put on the disk. Every folder from the
// state root down must be a folder (not a link, below the root) of this
// user's that no other user may write to: otherwise the folder is refused.
// state_opened, state_missing (make 0, and there is no such folder: nothing
// is kept there), or state_refused with why, a short English reason, set.
// path is set in every case.
enum { state_opened = 1, state_missing = 0, state_refused = -1 };
int state_folder_open(StateFolder* folder, int make, const char** why);
void state_folder_close(StateFolder* folder);
// 1 when the folder's path no longer leads to the folder held (removed, or
// moved away): what is kept there would not be found by the next start.
int state_folder_moved(const StateFolder* folder);

// Where a name of the folder is, for the user's eyes: 1, or 0 when it does
// not fit.
int state_file_path(const StateFolder* folder, const char* name, char* out, int size);
// What a name in the folder is, a link not followed.
enum { state_no_file = 0, state_file = 1, state_link = 2, state_other = 3 };
int state_file_kind(const StateFolder* folder, const char* name);
// Removes the name (a link itself, never what it names): 1, or 0.
int state_file_remove(const StateFolder* folder, const char* name);
// The bytes of a regular file of that name (at most size): their count, or
// -1 when there is no such file (a link is none).
int state_file_read(const StateFolder* folder, const char* name, char* out, int size);
// Writes the file whole, as a save is written: a temporary file of the
// folder, on the disk before it takes the name, then the folder on the disk.
// With replace 1 whatever the name holds is replaced (a link there too,
// never written through); with 0 the name must be free (errno EEXIST
// otherwise). Only this user may read the file. 1, or 0 with errno set and
// nothing changed.
int state_file_write(const StateFolder* folder, const char* name, const char* bytes, int length,
                     int replace);
// Gives the file another name that must be free (errno EEXIST otherwise):
// 1, or 0.
int state_file_rename(const StateFolder* folder, const char* from, const char* to);
// When the file was last written, as "2026-12-31 17:40:02" in local time,
// with its stamp ("20261231-174002") for a name when stamp is given; 0 when
// there is no such file.
int state_file_time(const StateFolder* folder, const char* name, char* out, int size,
                    char* stamp = nullptr, int stamp_size = 0);
// Removes the temporary files that killed writes of this user left there.
void state_folder_sweep(const StateFolder* folder);

// A lock file of the folder that this process holds alone while it runs,
// let go of by the system however the process ends (POSIX: flock on an open
// file; Windows: the file open without sharing). Its handle,
// state_lock_held when another live process holds it, or -1 (a folder
// there, say). A link at the name is removed first. The file holds a short
// text of its holder's.
enum { state_lock_held = -2 };
intptr_t state_lock_take(const StateFolder* folder, const char* name);
// 1 while the name still names the lock file held (not removed or replaced).
int state_lock_stands(const StateFolder* folder, intptr_t lock, const char* name);
// The text of the lock file (at most size - 1 bytes and a NUL): its length.
int state_lock_read(intptr_t lock, char* out, int size);
// Replaces the text, on the disk: 1 when it was.
int state_lock_write(intptr_t lock, const char* text);
// Lets go of the lock; with remove 1 the file goes first, if the name still
// names it.
void state_lock_give(const StateFolder* folder, intptr_t lock, const char* name, int remove);
