// The standard streams of a Windows program of ours, as on Linux: binary,
// so that what is written is byte for byte what Linux writes, and a console
// shown in UTF-8 for as long as the program runs. Called by zired's and
// ptntool's entries before anything is written.
#pragma once
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

inline UINT utf8_streams_console_page;

inline void use_utf8_streams() {
    // A stream with no descriptor (a double-click gives none) is left alone:
    // the C library takes a bad descriptor for a fault of the program.
    for (FILE* stream : {stdin, stdout, stderr}) {
        if (_fileno(stream) >= 0) _setmode(_fileno(stream), _O_BINARY);
    }
    utf8_streams_console_page = GetConsoleOutputCP();
    if (utf8_streams_console_page != 0 && utf8_streams_console_page != CP_UTF8) {
        SetConsoleOutputCP(CP_UTF8);
        // The console belongs to the shell that started the program.
        atexit([] { SetConsoleOutputCP(utf8_streams_console_page); });
    }
}
