// DOS text streams on Windows, which has no streams of the program's own
// making. Reading copies the text, without its CRs and up to a Ctrl-Z, into
// a temporary file that is gone when the stream is closed (Windows' own text
// mode would keep a lone CR). Writing goes through a second descriptor of
// the same file in Windows' text mode, which writes LF as CR LF.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>

#include "machine/dos/text_stream.h"

enum { text_chunk = 4096 };

static FILE* text_for_reading(FILE* raw) {
    wchar_t folder[MAX_PATH + 1], temp[MAX_PATH + 1];
    DWORD n = GetTempPathW(MAX_PATH + 1, folder);
    if (n == 0 || n > MAX_PATH || GetTempFileNameW(folder, L"zrd", 0, temp) == 0) {
        errno = EMFILE;
        return nullptr;
    }
    // "T" keeps it in memory where it can, "D" removes it at its close.
    FILE* text = _wfopen(temp, L"w+bTD");
    if (!text) {
        DeleteFileW(temp);
        return nullptr;
    }
    char chunk[text_chunk];
    size_t got;
    int ended = 0, failed = 0;
    while (!ended && (got = fread(chunk, 1, sizeof chunk, raw)) > 0) {
        size_t kept = 0;
        for (size_t i = 0; i < got; i++) {
            if (chunk[i] == 0x1A) {
                ended = 1;
                break;
            }
            if (chunk[i] != '\r') chunk[kept++] = chunk[i];
        }
        if (fwrite(chunk, 1, kept, text) != kept) failed = 1;
    }
    failed |= ferror(raw);
    if (failed || fflush(text) != 0 || fseek(text, 0, SEEK_SET) != 0) {
        fclose(text);
        errno = EIO;
        return nullptr;
    }
    fclose(raw);
    return text;
}

static FILE* text_for_writing(FILE* raw) {
    if (fflush(raw) != 0) return nullptr;
    int fd = _dup(_fileno(raw));
    if (fd < 0) return nullptr;
    _setmode(fd, _O_TEXT);
    FILE* text = _fdopen(fd, "wt");
    if (!text) _close(fd);
    return text;
}

FILE* text_stream(FILE* raw, int writing) {
    return writing ? text_for_writing(raw) : text_for_reading(raw);
}
