# Cross build for 64-bit Windows with Debian's mingw-w64 (win32 threads).
# ZIRED_WINDOWS_DEPS names the folder of the static SDL2, zlib and libpng
# that scripts/windows-deps builds; nothing is searched for on the build
# machine itself.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZIRED_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZIRED_MINGW}-gcc)
set(CMAKE_CXX_COMPILER ${ZIRED_MINGW}-g++)
set(CMAKE_RC_COMPILER ${ZIRED_MINGW}-windres)

set(ZIRED_WINDOWS_DEPS "$ENV{ZIRED_WINDOWS_DEPS}" CACHE PATH "Static SDL2, zlib and libpng for Windows")
set(CMAKE_FIND_ROOT_PATH /usr/${ZIRED_MINGW} ${ZIRED_WINDOWS_DEPS})
set(CMAKE_PREFIX_PATH ${ZIRED_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One .exe with no DLLs beside it: the C and C++ runtimes linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
