// The POSIX calls that the portable code uses and mingw-w64 lacks or gives
// other rules, for the Windows build (included before every C++ source
// there).
#pragma once
#ifdef __cplusplus
#include <direct.h>

// mkdir(path, mode): Windows folders have no mode bits.
inline int mkdir(const char* path, int) {
    return _mkdir(path);
}

#endif
