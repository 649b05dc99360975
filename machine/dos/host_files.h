// The host's file system, as the DOS services and ptntool reach it. Every
// file the program or ptntool opens goes through these few operations, so a
// host's rules live in one place: machine/dos/host_files_posix.cpp here, a
// file of its own for another system beside it.
//
// Names are the host's own: UTF-8 paths with "/" between folders. Streams
// are binary; the DOS side (machine/dos/dos.cpp) puts its text handling on
// top.
#pragma once
#include <cstdio>

enum { host_path_bytes = 1024 };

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

// 1 when the name is an existing file that this user may not write, so that
// a write to it would be refused: checked before a backup is made for it.
int host_file_protected(const char* path);

// 0, or -1 when the name could not be removed.
int host_remove(const char* path);

// A file written whole. Replacing (host_replace) writes a temporary file of
// a name of its own beside the target, created new, and renames it over the
// target only once everything is written and on the disk, so that a failure
// or a crash leaves the old file or the new one, whole. The target keeps
// what the user set on it: its protection is honoured (a file this user may
// not write is refused), its mode is kept and never widened, its owner and
// group are kept, and a link stays a link to the file it names. Where the
// temporary file cannot be made or cannot keep the owner, the target itself
// is written in place. A character device (a full disk's /dev/full) is
// written in place; any other special file is refused.
//
// host_new_file creates the name itself and never takes an existing file.
enum HostWriteHow { host_replace = 0, host_new_file = 1 };

enum HostWriteOutcome {
    host_write_opened = 1,
    host_write_cannot_create = 0,  // no such folder, no room for a file there
    host_write_is_directory = -1,  // the name is a directory
    host_write_protected = -2,     // the file is there and this user may not write it
    host_write_special = -3,       // a FIFO, socket or block device
    host_write_exists = -4,        // host_new_file, and the name is taken
};

struct HostWrite {
    FILE* stream;                  // binary, open for writing
    char target[host_path_bytes];  // the file written, links followed
    char temp[host_path_bytes];    // where it is written first; empty when in place
    int how;                       // HostWriteHow
    int in_place;                  // 1 when the target itself is written
    int mode_limit;                // permission bits the file may not go beyond, or -1
};

// A host that keeps the files of one folder and no others (the page, which
// stores its folder alone) names that folder, absolute: from then on a name
// that leaves it, or lies in a folder inside it, is not written
// (host_write_open gives host_write_cannot_create with EACCES), so that no
// save is reported as made and then lost. Relative names are taken from that
// folder, which is the current one. nullptr keeps every folder again.
// machine/dos/kept_folder.cpp; the POSIX layer honours it.
void host_keep_folder(const char* folder);
// 1 when a file of that name is kept: always, unless a folder is named.
int host_folder_keeps(const char* path);

// Opens the file for writing (a HostWriteOutcome). like, when given, names a
// file whose permissions the written file may not go beyond (a backup takes
// those of the file it copies, and a new one its owner and group too where
// they can be set; where its group cannot be, that group's permissions fall
// to those of all other users); a new file without one gets the host's
// default for new files. On any outcome but host_write_opened nothing on
// disk has changed, and errno tells the host's reason.
int host_write_open(HostWrite* w, const char* path, int how, const char* like = nullptr);
// Closes the stream. With keep 1 and everything written and flushed to the
// disk, the file takes its place and the result is 1. Otherwise the result
// is 0 and no temporary file is left: a replaced target keeps its old
// content, a new file is removed again (a file written in place may be
// damaged; w->in_place says so).
int host_write_close(HostWrite* w, int keep);
