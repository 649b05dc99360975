// The DOS services on a Windows host: files under Shift_JIS names through the
// host file layer and the wide-character calls, DOS text streams, far memory
// from a fixed conventional memory, and the program's end.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "formats/sjis.h"
#include "machine/dos/block_list.h"
#include "machine/dos/host_files.h"
#include "machine/dos/host_names_windows.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/model.h"

enum { text_chunk = 4096 };

// A Shift_JIS name as the host file layer knows it: UTF-8 with "/". A name
// that holds a byte of no Shift_JIS character has no host form.
static int host_name(const char* name, char* out) {
    if (sjis_to_utf8(name, out, host_path_bytes) < 0) {
        errno = EILSEQ;
        return -1;
    }
    for (char* p = out; *p; p++) {
        if (*p == '\\') *p = '/';
    }
    return 0;
}

static int wide_name(const char* name, wchar_t* out) {
    char path[host_path_bytes];
    if (host_name(name, path) < 0) return -1;
    return windows_path(path, out, host_path_bytes);
}

// A DOS text stream read as Linux reads it: every CR dropped and the text
// ended at Ctrl-Z (Windows' own text mode keeps a lone CR). The text goes
// through a temporary file that is gone when the stream is closed.
static FILE* open_text_for_reading(FILE* raw) {
    wchar_t folder[MAX_PATH + 1], temp[MAX_PATH + 1];
    DWORD n = GetTempPathW(MAX_PATH + 1, folder);
    if (n == 0 || n > MAX_PATH || GetTempFileNameW(folder, L"zrd", 0, temp) == 0) {
        fclose(raw);
        return nullptr;
    }
    FILE* text = _wfopen(temp, L"w+bTD");
    if (!text) {
        DeleteFileW(temp);
        fclose(raw);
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
    fclose(raw);
    if (failed || fflush(text) != 0 || fseek(text, 0, SEEK_SET) != 0) {
        fclose(text);
        errno = EIO;
        return nullptr;
    }
    return text;
}

FILE* dos_fopen(const char* name, const char* mode) {
    int text_mode = strchr(mode, 'b') == nullptr;
    int update = strchr(mode, '+') != nullptr;
    if (mode[0] == 'r' && !update) {
        char path[host_path_bytes];
        if (host_name(name, path) < 0) return nullptr;
        FILE* raw = host_open_read(path);
        if (!raw || !text_mode) return raw;
        return open_text_for_reading(raw);
    }
    wchar_t path[host_path_bytes];
    if (wide_name(name, path) < 0) return nullptr;
    // Windows' text mode writes LF as CR LF, as a DOS text stream does.
    if (strchr(mode, 'x')) {
        // "x": create a new file only, failing when the name is taken.
        int flags = _O_CREAT | _O_EXCL | (update ? _O_RDWR : _O_WRONLY);
        flags |= text_mode ? _O_TEXT : _O_BINARY;
        int fd = _wopen(path, flags, _S_IREAD | _S_IWRITE);
        if (fd < 0) return nullptr;
        FILE* stream =
            _fdopen(fd, update ? (text_mode ? "w+t" : "w+b") : (text_mode ? "wt" : "wb"));
        if (!stream) _close(fd);
        return stream;
    }
    wchar_t wide_mode[4] = {static_cast<wchar_t>(mode[0]), 0, 0, 0};
    int at = 1;
    if (update) wide_mode[at++] = L'+';
    wide_mode[at] = text_mode ? L't' : L'b';
    return _wfopen(path, wide_mode);
}

int dos_file_kind(const char* name) {
    char path[host_path_bytes];
    if (host_name(name, path) < 0) return dos_no_file;
    switch (host_file_kind(path)) {
        case host_regular_file:
            return dos_regular_file;
        case host_directory:
            return dos_directory;
        case host_special_file:
            return dos_device;
        default:
            return dos_no_file;
    }
}

// Replaces the file at "to" in one step: the old file stays whole until the
// new one takes its name. A read-only file is not replaced: Windows refuses
// that, and so must every system that runs Windows programs.
int dos_rename(const char* from, const char* to) {
    wchar_t a[host_path_bytes], b[host_path_bytes];
    if (wide_name(from, a) < 0 || wide_name(to, b) < 0) return -1;
    DWORD old = GetFileAttributesW(b);
    if (old != INVALID_FILE_ATTRIBUTES && (old & FILE_ATTRIBUTE_READONLY)) {
        errno = EACCES;
        return -1;
    }
    return MoveFileExW(a, b, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ? 0 : -1;
}

int dos_remove(const char* name) {
    char path[host_path_bytes];
    if (host_name(name, path) < 0) return -1;
    return host_remove(path);
}

int dos_true_name(const char* name, char* out, int out_size) {
    wchar_t path[host_path_bytes], target[host_path_bytes];
    if (wide_name(name, path) < 0 || windows_true_path(path, target, host_path_bytes) < 0) {
        return -1;
    }
    if (wcscmp(path, target) == 0) {
        // Not a link: the name as it was given, separators and all.
        if (static_cast<int>(strlen(name)) + 1 > out_size) return -1;
        memcpy(out, name, strlen(name) + 1);
        return 0;
    }
    char utf8[host_path_bytes];
    if (WideCharToMultiByte(CP_UTF8, 0, target, -1, utf8, host_path_bytes, nullptr, nullptr) <= 0) {
        return -1;
    }
    return utf8_to_sjis(utf8, out, out_size) < 0 ? -1 : 0;
}

// The attributes a file keeps when a new version replaces it. Read-only is
// not among them: such a file is never replaced.
int dos_copy_file_mode(const char* from, const char* to) {
    wchar_t a[host_path_bytes], b[host_path_bytes];
    if (wide_name(from, a) < 0 || wide_name(to, b) < 0) return -1;
    DWORD attributes = GetFileAttributesW(a);
    if (attributes == INVALID_FILE_ATTRIBUTES) return -1;
    DWORD kept = attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                               FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    return SetFileAttributesW(b, kept ? kept : FILE_ATTRIBUTE_NORMAL) ? 0 : -1;
}

// Conventional memory: what is free for far blocks after DOS and the program,
// ZIRED_DOS_MEMORY bytes (by default as on a machine with 640 KB).
static const long conventional_size = 640 * 1024;
alignas(16) static uint8_t conventional[conventional_size];
static long conventional_free = 480 * 1024;

static BlockList memory_blocks;

void dos_memory_limit(long bytes) {
    if (bytes < 0) bytes = 0;
    conventional_free = bytes < conventional_size ? bytes : conventional_size;
}

void* dos_alloc(long bytes) {
    long start = block_list_take(&memory_blocks, conventional_free, bytes);
    return start < 0 ? nullptr : conventional + start;
}

void dos_free(void* block) {
    if (block) block_list_give(&memory_blocks, static_cast<uint8_t*>(block) - conventional);
}

void dos_exit(int status) {
    status = host->finish(status);
    fflush(stdout);
    fflush(stderr);
    std::exit(status);
}
