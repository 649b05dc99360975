// The DOS services on a Windows host: files under Shift_JIS names reached
// through the wide-character calls, DOS text streams, far memory from a fixed
// conventional memory, and the program's end.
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
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/model.h"

enum { host_name_size = 1024, text_chunk = 4096 };

// Names that Windows takes for a device in any folder, with or without an
// extension: they are never opened as files.
static const char* const device_names[] = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4",   "COM5",    "COM6",
    "COM7", "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5",   "LPT6",    "LPT7",
    "LPT8", "LPT9", "COM¹", "COM²", "COM³", "LPT¹", "LPT²", "LPT³", "CONIN$", "CONOUT$", "CLOCK$",
};

static int same_letters(const char* a, int length, const char* b) {
    if (static_cast<int>(strlen(b)) != length) return 0;
    for (int i = 0; i < length; i++) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (x != y) return 0;
    }
    return 1;
}

// A UTF-8 name that Windows would open as something other than a file: a
// device name as its last component, a path of the device namespace
// ("\\.\", "\\?\"), or a stream of a file ("set.ptn:more").
static int names_no_file(const char* name) {
    if ((name[0] == '\\' || name[0] == '/') && (name[1] == '\\' || name[1] == '/') &&
        (name[2] == '.' || name[2] == '?')) {
        return 1;
    }
    const char* last = name;
    for (const char* p = name; *p; p++) {
        if (*p == '\\' || *p == '/') last = p + 1;
        if (*p == ':' && !(p == name + 1 && ((name[0] | 0x20) >= 'a' && (name[0] | 0x20) <= 'z'))) {
            return 1;
        }
    }
    if (last == name && name[0] && name[1] == ':') last = name + 2;
    // The device is the part before the first "."; blanks before it do not count.
    int length = 0;
    while (last[length] && last[length] != '.') length++;
    while (length > 0 && last[length - 1] == ' ') length--;
    for (const char* device : device_names) {
        if (same_letters(last, length, device)) return 1;
    }
    return 0;
}

// A Shift_JIS name as Windows knows it: UTF-16. -1 when it has no such form,
// or names a device.
static int host_name(const char* name, wchar_t* out) {
    char utf8[host_name_size];
    if (sjis_to_utf8(name, utf8, host_name_size) < 0 || names_no_file(utf8)) return -1;
    int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, out, host_name_size);
    return n > 0 ? 0 : -1;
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
    wchar_t path[host_name_size];
    if (host_name(name, path) < 0) {
        errno = ENOENT;
        return nullptr;
    }
    int text_mode = strchr(mode, 'b') == nullptr;
    int update = strchr(mode, '+') != nullptr;
    if (mode[0] == 'r' && text_mode && !update) {
        FILE* raw = _wfopen(path, L"rb");
        return raw ? open_text_for_reading(raw) : nullptr;
    }
    // Windows' text mode writes LF as CR LF, as a DOS text stream does.
    const wchar_t* kind = text_mode ? L"t" : L"b";
    if (strchr(mode, 'x')) {
        // "x": create a new file only, failing when the name is taken.
        int flags = _O_CREAT | _O_EXCL | (update ? _O_RDWR : _O_WRONLY);
        flags |= text_mode ? _O_TEXT : _O_BINARY;
        int fd = _wopen(path, flags, _S_IREAD | _S_IWRITE);
        if (fd < 0) return nullptr;
        FILE* stream = _fdopen(fd, update ? (text_mode ? "w+t" : "w+b") : (text_mode ? "wt" : "wb"));
        if (!stream) _close(fd);
        return stream;
    }
    wchar_t wide_mode[4] = {static_cast<wchar_t>(mode[0]), 0, 0, 0};
    int at = 1;
    if (update) wide_mode[at++] = L'+';
    wide_mode[at] = kind[0];
    return _wfopen(path, wide_mode);
}

int dos_file_kind(const char* name) {
    char utf8[host_name_size];
    if (sjis_to_utf8(name, utf8, host_name_size) < 0) return dos_no_file;
    if (names_no_file(utf8)) return dos_device;
    wchar_t path[host_name_size];
    if (host_name(name, path) < 0) return dos_no_file;
    DWORD attributes = GetFileAttributesW(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) return dos_no_file;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? dos_directory : dos_regular_file;
}

// Replaces the file at "to" in one step: the old file stays whole until the
// new one takes its name. A read-only file is not replaced.
int dos_rename(const char* from, const char* to) {
    wchar_t a[host_name_size], b[host_name_size];
    if (host_name(from, a) < 0 || host_name(to, b) < 0) return -1;
    return MoveFileExW(a, b, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ? 0 : -1;
}

int dos_remove(const char* name) {
    wchar_t path[host_name_size];
    if (host_name(name, path) < 0) return -1;
    return DeleteFileW(path) || RemoveDirectoryW(path) ? 0 : -1;
}

// A symbolic link or junction comes back as the final path of what it stands
// for; any other name as it was given.
int dos_true_name(const char* name, char* out, int out_size) {
    wchar_t path[host_name_size];
    if (host_name(name, path) < 0) return -1;
    DWORD attributes = GetFileAttributesW(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        if (static_cast<int>(strlen(name)) + 1 > out_size) return -1;
        memcpy(out, name, strlen(name) + 1);
        return 0;
    }
    HANDLE file = CreateFileW(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return -1;
    wchar_t final_path[host_name_size];
    DWORD n = GetFinalPathNameByHandleW(file, final_path, host_name_size, FILE_NAME_NORMALIZED);
    CloseHandle(file);
    if (n == 0 || n >= host_name_size) return -1;
    // "\\?\C:\..." is "C:\...", and "\\?\UNC\server\..." is "\\server\...".
    const wchar_t* shown = final_path;
    wchar_t unc[host_name_size];
    if (wcsncmp(shown, L"\\\\?\\UNC\\", 8) == 0) {
        swprintf(unc, host_name_size, L"\\\\%ls", shown + 8);
        shown = unc;
    } else if (wcsncmp(shown, L"\\\\?\\", 4) == 0) {
        shown += 4;
    }
    char utf8[host_name_size];
    if (WideCharToMultiByte(CP_UTF8, 0, shown, -1, utf8, host_name_size, nullptr, nullptr) <= 0) {
        return -1;
    }
    return utf8_to_sjis(utf8, out, out_size) < 0 ? -1 : 0;
}

// The attributes a file keeps when a new version replaces it.
int dos_copy_file_mode(const char* from, const char* to) {
    wchar_t a[host_name_size], b[host_name_size];
    if (host_name(from, a) < 0 || host_name(to, b) < 0) return -1;
    DWORD attributes = GetFileAttributesW(a);
    if (attributes == INVALID_FILE_ATTRIBUTES) return -1;
    DWORD kept = attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                               FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                               FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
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
