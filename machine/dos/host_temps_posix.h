// Temporary files on POSIX, as the host file layer and the state folder
// share them (host_files_posix.cpp): named "ZIRED-" with six letters no
// earlier run can foresee and ".$$$", created new, never through a link,
// and locked while they are written, so that a sweep of a folder removes
// only those that killed writes left.
#pragma once
#include <sys/types.h>

// A new temporary file in the folder folder_fd (AT_FDCWD for the current
// one), its name the prefix (prefix_length bytes of it: a path's folder,
// or none) and its own, into out (size bytes): its descriptor, locked, or
// -1 with errno set.
int host_temp_create(int folder_fd, const char* prefix, int prefix_length, char* out, int size,
                     mode_t mode);
// Removes the temporary files of this user in the folder that no running
// write holds.
void host_temps_sweep(int folder_fd);
// Gives the temporary file temp the name name, which must be free: a new
// name never takes an existing file's (errno EEXIST then). 1, or 0 with
// errno set; either way temp is gone once name holds the file.
int host_place_new(int folder_fd, const char* temp, const char* name);
// Puts the folder's entries on the disk: 1, or 0 for an error of the disk.
// A file system that offers no such flush (EINVAL, ENOTSUP) is no error.
int host_sync_folder(int folder_fd);
