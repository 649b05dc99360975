// The host file layer on Windows. Names are UTF-8 inside and UTF-16 at the
// system's wide-character calls, so any name the program can hold (a
// Japanese one among them) is the file's real name. A device name (CON, NUL,
// COM1, ... with or without an extension, in any folder), a path of the
// device namespace and a stream of a file are never opened as files.
// Replacing writes a temporary file beside the target and renames it over
// the target with MoveFileExW once it is on the disk, which replaces in one
// step where rename would refuse an existing name.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cwchar>

#include "machine/dos/host_files.h"
#include "machine/dos/host_names_windows.h"

enum { wide_path_size = host_path_bytes, temp_name_tries = 100, temp_name_letters = 6 };

static const char temp_letters[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

static const char* const device_names[] = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3",   "COM4",    "COM5",   "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5",   "LPT6",    "LPT7",   "LPT8", "LPT9",
    "COM¹", "COM²", "COM³", "LPT¹", "LPT²", "LPT³", "CONIN$", "CONOUT$", "CLOCK$",
};

static int same_letters(const char* a, int length, const char* b) {
    if (static_cast<int>(strlen(b)) != length) return 0;
    for (int i = 0; i < length; i++) {
        char x = a[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (x != b[i]) return 0;
    }
    return 1;
}

static int drive_letter(const char* name) {
    char c = static_cast<char>(name[0] | 0x20);
    return c >= 'a' && c <= 'z' && name[1] == ':';
}

int windows_names_device(const char* path) {
    if ((path[0] == '\\' || path[0] == '/') && (path[1] == '\\' || path[1] == '/') &&
        (path[2] == '.' || path[2] == '?')) {
        return 1;
    }
    const char* last = drive_letter(path) ? path + 2 : path;
    for (const char* p = last; *p; p++) {
        if (*p == '\\' || *p == '/') last = p + 1;
        // "set.ptn:more" is a stream inside set.ptn, not a file of its own.
        if (*p == ':') return 1;
    }
    // The device is the part before the first "."; blanks before it do not count.
    int length = 0;
    while (last[length] && last[length] != '.') length++;
    while (length > 0 && last[length - 1] == ' ') length--;
    for (const char* device : device_names) {
        if (same_letters(last, length, device)) return 1;
    }
    return 0;
}

int windows_path(const char* path, wchar_t* out, int out_size) {
    if (windows_names_device(path)) {
        errno = EACCES;
        return -1;
    }
    int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, out, out_size);
    if (n <= 0) {
        errno = EILSEQ;
        return -1;
    }
    for (wchar_t* p = out; *p; p++) {
        if (*p == L'/') *p = L'\\';
    }
    return 0;
}

// The final path of what a link or junction stands for, as UTF-16 without
// the "\\?\" prefix; 0 when it cannot be followed.
static int follow_link(const wchar_t* path, wchar_t* out, int out_size) {
    HANDLE file = CreateFileW(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 0;
    wchar_t final_path[wide_path_size];
    DWORD n = GetFinalPathNameByHandleW(file, final_path, wide_path_size, FILE_NAME_NORMALIZED);
    CloseHandle(file);
    if (n == 0 || n >= wide_path_size) return 0;
    // "\\?\C:\..." is "C:\...", and "\\?\UNC\server\..." is "\\server\...".
    if (wcsncmp(final_path, L"\\\\?\\UNC\\", 8) == 0) {
        return swprintf(out, static_cast<size_t>(out_size), L"\\\\%ls", final_path + 8) > 0;
    }
    const wchar_t* shown = wcsncmp(final_path, L"\\\\?\\", 4) == 0 ? final_path + 4 : final_path;
    if (static_cast<int>(wcslen(shown)) + 1 > out_size) return 0;
    wcscpy(out, shown);
    return 1;
}

int windows_true_path(const wchar_t* path, wchar_t* out, int out_size) {
    DWORD attributes = GetFileAttributesW(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        return follow_link(path, out, out_size) ? 0 : -1;
    }
    if (static_cast<int>(wcslen(path)) + 1 > out_size) return -1;
    wcscpy(out, path);
    return 0;
}

// The attributes of what the name denotes, links followed.
static DWORD attributes_of(const wchar_t* path) {
    wchar_t target[wide_path_size];
    if (windows_true_path(path, target, wide_path_size) != 0) return INVALID_FILE_ATTRIBUTES;
    return GetFileAttributesW(target);
}

int host_file_kind(const char* path) {
    if (windows_names_device(path)) return host_special_file;
    wchar_t wide[wide_path_size];
    if (windows_path(path, wide, wide_path_size) != 0) return host_no_file;
    DWORD attributes = attributes_of(wide);
    if (attributes == INVALID_FILE_ATTRIBUTES) return host_no_file;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? host_directory : host_regular_file;
}

FILE* host_open_read(const char* path) {
    wchar_t wide[wide_path_size];
    if (windows_path(path, wide, wide_path_size) != 0) return nullptr;
    DWORD attributes = attributes_of(wide);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        errno = ENOENT;
        return nullptr;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        errno = EISDIR;
        return nullptr;
    }
    FILE* file = _wfopen(wide, L"rb");
    // Only a file on a disk: nothing that a read could wait on.
    if (file &&
        GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)))) != FILE_TYPE_DISK) {
        fclose(file);
        errno = EACCES;
        return nullptr;
    }
    return file;
}

// The read-only attribute, or a file this user may not open for writing.
static int protected_file(const wchar_t* path) {
    DWORD attributes = GetFileAttributesW(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return 0;
    if (attributes & FILE_ATTRIBUTE_READONLY) return 1;
    HANDLE file =
        CreateFileW(path, FILE_WRITE_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return 0;
    }
    return GetLastError() == ERROR_ACCESS_DENIED;
}

int host_file_protected(const char* path) {
    wchar_t wide[wide_path_size], target[wide_path_size];
    if (windows_path(path, wide, wide_path_size) != 0) return 0;
    if (windows_true_path(wide, target, wide_path_size) != 0) return 0;
    if (!protected_file(target)) return 0;
    errno = EACCES;
    return 1;
}

int host_remove(const char* path) {
    wchar_t wide[wide_path_size];
    if (windows_path(path, wide, wide_path_size) != 0) return -1;
    return DeleteFileW(wide) || RemoveDirectoryW(wide) ? 0 : -1;
}

static FILE* create_new(const wchar_t* path) {
    int fd = _wopen(path, _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) return nullptr;
    FILE* stream = _fdopen(fd, "wb");
    if (!stream) _close(fd);
    return stream;
}

static int to_utf8(const wchar_t* wide, char* out, int out_size) {
    return WideCharToMultiByte(CP_UTF8, 0, wide, -1, out, out_size, nullptr, nullptr) > 0 ? 0 : -1;
}

// Letters for temporary names that no run before this one can foresee.
static unsigned long long temp_state;

static unsigned long long next_temp_number() {
    if (temp_state == 0) {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        temp_state = static_cast<unsigned long long>(now.QuadPart) ^
                     (static_cast<unsigned long long>(GetCurrentProcessId()) << 40) ^
                     (GetTickCount64() << 20) ^ 0x9E3779B97F4A7C15ull;
    }
    temp_state ^= temp_state << 13;
    temp_state ^= temp_state >> 7;
    temp_state ^= temp_state << 17;
    return temp_state;
}

// A new file of a name of its own in the target's folder, created only if
// the name is free: its stream, or nullptr (errno says why).
static FILE* create_temp(const wchar_t* target, wchar_t* temp) {
    int folder = 0;
    for (int i = 0; target[i]; i++) {
        if (target[i] == L'\\' || target[i] == L'/' || (i == 1 && target[i] == L':')) {
            folder = i + 1;
        }
    }
    for (int attempt = 0; attempt < temp_name_tries; attempt++) {
        wchar_t letters[temp_name_letters + 1];
        unsigned long long number = next_temp_number();
        for (int i = 0; i < temp_name_letters; i++) {
            letters[i] = static_cast<wchar_t>(temp_letters[number % 32]);
            number /= 32;
        }
        letters[temp_name_letters] = 0;
        int n = swprintf(temp, wide_path_size, L"%.*lsZIRED-%ls.$$$", folder, target, letters);
        if (n <= 0) {
            errno = ENAMETOOLONG;
            return nullptr;
        }
        FILE* stream = create_new(temp);
        if (stream || errno != EEXIST) return stream;
    }
    return nullptr;
}

int host_write_open(HostWrite* w, const char* path, int how, const char*) {
    w->stream = nullptr;
    w->target[0] = 0;
    w->temp[0] = 0;
    w->how = how;
    w->in_place = 0;
    // Windows files have no mode bits: a new file takes its folder's rights.
    w->mode_limit = -1;
    if (windows_names_device(path)) {
        errno = EACCES;
        return host_write_special;
    }
    wchar_t wide[wide_path_size], target[wide_path_size];
    if (windows_path(path, wide, wide_path_size) != 0) return host_write_cannot_create;
    if (how == host_new_file) {
        if (to_utf8(wide, w->target, host_path_bytes) != 0) return host_write_cannot_create;
        w->stream = create_new(wide);
        if (w->stream) return host_write_opened;
        if (errno != EEXIST) return host_write_cannot_create;
        DWORD taken = GetFileAttributesW(wide);
        if (taken != INVALID_FILE_ATTRIBUTES && (taken & FILE_ATTRIBUTE_DIRECTORY)) {
            return host_write_is_directory;
        }
        return host_write_exists;
    }
    if (windows_true_path(wide, target, wide_path_size) != 0) {
        errno = ENOENT;
        return host_write_cannot_create;
    }
    if (to_utf8(target, w->target, host_path_bytes) != 0) return host_write_cannot_create;
    DWORD attributes = GetFileAttributesW(target);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        errno = EISDIR;
        return host_write_is_directory;
    }
    int exists = attributes != INVALID_FILE_ATTRIBUTES;
    // The target's own protection decides: the read-only attribute, or a
    // file this user may not open for writing, is not replaced either.
    if (exists && protected_file(target)) {
        errno = EACCES;
        return host_write_protected;
    }
    wchar_t temp[wide_path_size];
    w->stream = create_temp(target, temp);
    if (w->stream) {
        to_utf8(temp, w->temp, host_path_bytes);
        return host_write_opened;
    }
    if (!exists) return host_write_cannot_create;
    // A folder that takes no new file: the target itself, from its start;
    // what is left of the old text beyond the new goes at the close.
    int fd = _wopen(target, _O_WRONLY | _O_BINARY);
    if (fd < 0) return host_write_cannot_create;
    w->stream = _fdopen(fd, "wb");
    if (!w->stream) {
        _close(fd);
        return host_write_cannot_create;
    }
    w->in_place = 1;
    return host_write_opened;
}

int host_write_close(HostWrite* w, int keep) {
    FILE* file = w->stream;
    w->stream = nullptr;
    int fd = _fileno(file);
    int written = fflush(file) == 0 && !ferror(file);
    if (written && keep) {
        if (w->in_place) written = _chsize_s(fd, _ftelli64(file)) == 0;
        if (written) written = FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(fd))) != 0;
    }
    written &= fclose(file) == 0;
    int placed = written && keep;
    if (w->in_place) return placed;
    wchar_t target[wide_path_size], temp[wide_path_size];
    if (MultiByteToWideChar(CP_UTF8, 0, w->target, -1, target, wide_path_size) <= 0) return 0;
    const wchar_t* made = target;
    if (w->how == host_replace) {
        if (MultiByteToWideChar(CP_UTF8, 0, w->temp, -1, temp, wide_path_size) <= 0) return 0;
        made = temp;
    }
    if (placed && w->how == host_replace) {
        // The new version keeps what the user set on the old one.
        DWORD old = GetFileAttributesW(target);
        if (old != INVALID_FILE_ATTRIBUTES) {
            DWORD kept = old & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
            SetFileAttributesW(temp, kept ? kept : FILE_ATTRIBUTE_NORMAL);
        }
        placed = MoveFileExW(temp, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    }
    if (!placed) DeleteFileW(made);
    w->temp[0] = 0;
    return placed;
}
