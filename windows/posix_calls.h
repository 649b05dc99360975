// The POSIX calls that the portable code uses and mingw-w64 lacks or gives
// other rules, for the Windows build (included before every C++ source
// there).
#pragma once
#ifdef __cplusplus
#include <direct.h>

#include <cstdio>

// mkdir(path, mode): Windows folders have no mode bits.
inline int mkdir(const char* path, int) {
    return _mkdir(path);
}

// rename replaces an existing file as on POSIX, in one step (Windows' own
// refuses a name that is taken). Names in the system's code page, as fopen
// takes them.
int posix_rename(const char* from, const char* to);
#define rename posix_rename
#endif
