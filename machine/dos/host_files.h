// The host's file system, as the DOS services and ptntool reach it. Every
// file the program or ptntool opens goes through these few operations, so a
// host's rules live in one place: machine/dos/host_files_posix.cpp here, a
// file of its own for another system beside it.
//
// Names are the host's own: UTF-8 paths with "/" between folders. Streams
// are binary; the DOS side (machine/dos/dos.cpp) puts its text handling on
// top.
#pragma once
#include <cstdint>
#include <cstdio>

// The longest path, with its NUL: Linux's own limit, and on Windows far
// beyond its old 260 characters.
enum { host_path_bytes = 4096 };

// What a name denotes, a link followed to the file it stands for.
enum HostFileKind {
    host_no_file = 0,
    host_regular_file = 1,
    host_directory = 2,
    host_special_file = 3,  // a device, FIFO or socket
};
int host_file_kind(const char* path);

// An existing regular file opened for reading (binary). Anything else, a
// FIFO, socket, device or directory or a link to one, cannot be opened and
// gives nullptr; the open itself never waits.
FILE* host_open_read(const char* path);

// The size of the regular file the name stands for, links followed; -1 when
// there is none.
long long host_file_bytes(const char* path);

// 1 when the name is an existing file that may not be written, so that a
// write to it would be refused: checked before a backup is made for it. A
// file whose mode gives no one the right to write it is read-only for every
// user, root too.
int host_file_protected(const char* path);

// 1 when the host drops dots and blanks at the end of a file's name when it
// stores it (Windows: "t.ptn." is stored as t.ptn).
int host_strips_trailing_dots();

// 0, or -1 when the name could not be removed.
int host_remove(const char* path);

// A file written whole. Replacing (host_replace) writes a temporary file of
// a name of its own beside the target, created new, and renames it over the
// target only once everything is written and on the disk (the file, then its
// folder's entry), so that a failure or a crash leaves the old file or the
// new one, whole. The target keeps what the user set on it: its protection
// is honoured (a file that may not be written is refused), its mode is kept
// and never widened, its owner and group are kept, and a link stays a link
// to the file it names; a link in a sticky folder that anyone may write is
// followed only when this user or the folder's owner made it. A file system
// that cannot hold a mode or an owner (FAT) keeps what it can. A character
// device (a full disk's /dev/full) is written in place; any other special
// file is refused.
//
// Where no new file can take the target's place (its folder takes no new
// file, or a new file could not keep its owner: another user's file in a
// shared folder), and where it has several names (hard links), which are
// all to see the new text, the target itself is written in place. That
// waits for host_backed_up, added to host_replace by a caller that has kept
// the file's previous version (its backup on the disk) or has chosen to go
// without one: without it, such a file gives host_write_in_place_only and
// nothing changes (a file of several names is then split off by a new file
// instead). In place, the file is first grown to the size given, so that a
// full disk fails before a byte of the old text is overwritten; it keeps its
// owner, group and mode as they are. A full disk, a quota or too many open
// files never lead to an in-place write: nothing changes then.
//
// host_backup writes the backup name itself, never what a link there names:
// a link is replaced by the new file, a read-only file is left as it is, and
// a folder, FIFO, socket or device there is refused. Where the folder takes
// no new file, an existing backup of one name is written in place.
//
// host_new_file never takes an existing file: its temporary file takes the
// name only once it is on the disk, and only while nothing holds the name,
// so that the new file is there whole or not at all.
//
// Each save first removes the temporary files that killed saves of this
// user left in the folder; a running save holds a lock on its own.
enum HostWriteHow { host_replace = 0, host_new_file = 1, host_backup = 2 };
enum { host_write_how_mask = 3, host_backed_up = 8, host_private = 16 };

enum HostWriteOutcome {
    host_write_opened = 1,
    host_write_cannot_create = 0,   // no such folder, no room for a file there
    host_write_is_directory = -1,   // the name is a directory
    host_write_protected = -2,      // the file is there and may not be written
    host_write_special = -3,        // a FIFO, socket or block device
    host_write_exists = -4,         // host_new_file, and the name is taken
    host_write_in_place_only = -6,  // only an in-place write can save it: host_backed_up first
};

struct HostWrite {
    FILE* stream;                  // binary, open for writing
    char target[host_path_bytes];  // the file written, links followed
    char temp[host_path_bytes];    // where it is written first; empty when in place
    int how;                       // HostWriteHow
    int in_place;                  // 1 when the target itself is written
    int mode_limit;                // permission bits the file may not go beyond, or -1
    long long size;                // the bytes that will be written, or -1
    int replaced;                  // after a close: the new file took the target's place
};

// A host that keeps the files of one folder and no others (the page, which
// stores its folder alone) names that folder, absolute: from then on a name
// that leaves it, or lies in a folder inside it, is not written
// (host_write_open gives host_write_cannot_create with EACCES), so that no
// save is reported as made and then lost. Relative names are taken from that
// folder, which is the current one. nullptr keeps every folder again. The
// host's state folder (machine/dos/state_folder.h), which it stores apart, may be
// named beside it. machine/dos/kept_folder.cpp; the POSIX layer honours it.
void host_keep_folder(const char* folder, const char* state_folder = nullptr);
// 1 when a file of that name is kept: always, unless a folder is named.
int host_folder_keeps(const char* path);

// Opens the file for writing (a HostWriteOutcome). like, when given, names a
// file whose permissions the written file may not go beyond (a backup takes
// those of the file it copies, and a new one its owner and group too where
// they can be set; where its group cannot be, that group's permissions fall
// to those of all other users); a new file without one gets the host's
// default for new files, or with host_private added is for this user
// alone. size is what will be written, which an in-place write reserves
// first (-1 when it is not known: no in-place write then). On any outcome
// but host_write_opened nothing on disk has changed, and errno tells the
// host's reason.
int host_write_open(HostWrite* w, const char* path, int how, const char* like = nullptr,
                    long long size = -1);
// Closes the stream. With keep 1 and everything written and flushed to the
// disk, the file takes its place and the result is 1. Otherwise the result
// is 0 and no temporary file is left: a replaced target keeps its old
// content, a new file is removed again (a file written in place may be
// damaged; w->in_place says so, and its backup is on the disk). A failed
// fsync or close is a failed write, and so is a failed fsync of the folder
// after the rename (EIO), though the new file then stands in the target's
// place (w->replaced); a folder that cannot be synced at all (EINVAL,
// ENOTSUP) is no failure.
int host_write_close(HostWrite* w, int keep);

// The full path of a file (its folder's links resolved where it exists), the
// same whatever name leads to it: 1, or 0 when it does not fit.
int host_full_path(const char* path, char* out, int size);

// When the file was last written, as "2026-12-31 17:40:02" in local time;
// 0 when there is no such file.
int host_file_time(const char* path, char* out, int size);
// What an errno value of the file layer says, in the system's words.
const char* host_error_text(int error);
// When the file was last written, in nanoseconds since 1970 (-1 for no
// file), and that time given to a file: 1, or 0 when it cannot be.
long long host_file_modified(const char* path);
int host_file_set_modified(const char* path, long long ns);

