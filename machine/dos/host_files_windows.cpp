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

// "\\?\C:\..." or "\\?\UNC\server\...": a path of a disk written out in
// full, which the system takes as it is.
static int long_disk_path(const char* path) {
    if (strncmp(path, "\\\\?\\", 4) != 0) return 0;
    const char* rest = path + 4;
    return (drive_letter(rest) && rest[2] == '\\') || _strnicmp(rest, "UNC\\", 4) == 0;
}

int windows_names_device(const char* path) {
    int long_form = long_disk_path(path);
    if (!long_form && (path[0] == '\\' || path[0] == '/') && (path[1] == '\\' || path[1] == '/') &&
        (path[2] == '.' || path[2] == '?')) {
        return 1;
    }
    const char* last = path;
    for (const char* p = path; *p; p++) {
        if (*p == '\\' || (*p == '/' && !long_form)) last = p + 1;
    }
    if (last == path && drive_letter(path)) last = path + 2;
    // "set.ptn:more" is a stream inside set.ptn, not a file of its own.
    if (strchr(last, ':')) return 1;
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
    // The system takes a path of the "\\?\" form as it is, "/" and all.
    if (long_disk_path(path)) return 0;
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

long long host_file_bytes(const char* path) {
    wchar_t wide[wide_path_size], target[wide_path_size];
    if (windows_path(path, wide, wide_path_size) != 0) return -1;
    if (windows_true_path(wide, target, wide_path_size) != 0) return -1;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(target, GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return -1;
    }
    return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

int host_strips_trailing_dots() {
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

// The folder part of a path, up to and with its last separator: its length.
static int folder_length(const wchar_t* path) {
    int folder = 0;
    for (int i = 0; path[i]; i++) {
        if (path[i] == L'\\' || path[i] == L'/' || (i == 1 && path[i] == L':')) folder = i + 1;
    }
    return folder;
}

// "ZIRED-" and six of the letters, then ".$$$": a temporary file's name.
static int is_temp_name(const wchar_t* name) {
    if (wcsncmp(name, L"ZIRED-", 6) != 0) return 0;
    for (int i = 6; i < 6 + temp_name_letters; i++) {
        if (name[i] > 0x7F || !name[i] || !strchr(temp_letters, static_cast<char>(name[i]))) {
            return 0;
        }
    }
    return wcscmp(name + 6 + temp_name_letters, L".$$$") == 0;
}

// The temporary files in the folder of target's first folder characters.
static void sweep_in(const wchar_t* target, int folder) {
    wchar_t pattern[wide_path_size], found[wide_path_size];
    if (swprintf(pattern, wide_path_size, L"%.*lsZIRED-??????.$$$", folder, target) <= 0) return;
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW(pattern, &entry);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        if ((entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ||
            !is_temp_name(entry.cFileName)) {
            continue;
        }
        if (swprintf(found, wide_path_size, L"%.*ls%ls", folder, target, entry.cFileName) > 0) {
            DeleteFileW(found);
        }
    } while (FindNextFileW(search, &entry));
    FindClose(search);
}

// Removes what killed saves left in the folder: a running save keeps its
// temporary file open, and an open file cannot be deleted, so only those
// that no save holds go.
static void sweep_stale_temps(const wchar_t* target) {
    sweep_in(target, folder_length(target));
}

void windows_sweep_temps(const char* folder) {
    wchar_t wide[wide_path_size];
    if (MultiByteToWideChar(CP_UTF8, 0, folder, -1, wide, wide_path_size - 2) <= 0) return;
    size_t n = wcslen(wide);
    if (n > 0 && wide[n - 1] != L'\\' && wide[n - 1] != L'/') wcscat(wide, L"\\");
    sweep_in(wide, static_cast<int>(wcslen(wide)));
}

// A new file of a name of its own in the target's folder, created only if
// the name is free: its stream, or nullptr (errno says why).
static FILE* create_temp(const wchar_t* target, wchar_t* temp) {
    sweep_stale_temps(target);
    int folder = folder_length(target);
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

FILE* windows_create_temp(const wchar_t* target, wchar_t* temp) {
    return create_temp(target, temp);
}

// The number of names the file has; 1 when it cannot be told.
static DWORD link_count(const wchar_t* path) {
    HANDLE file = CreateFileW(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    BY_HANDLE_FILE_INFORMATION info;
    DWORD links = GetFileInformationByHandle(file, &info) ? info.nNumberOfLinks : 1;
    CloseHandle(file);
    return links;
}

// 0 when this user may write the file but not replace it: without the right
// to delete it (nor its folder's right to delete what it holds), as another
// user's file in a shared folder may be, a new file cannot take its place.
static int may_be_replaced(const wchar_t* path) {
    HANDLE file = CreateFileW(path, DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetLastError() != ERROR_ACCESS_DENIED;
    CloseHandle(file);
    return 1;
}

int windows_errno(unsigned long error) {
    switch (error) {
        case ERROR_ALREADY_EXISTS:
        case ERROR_FILE_EXISTS:
            return EEXIST;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return EACCES;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_WRITE_PROTECT:
            return EROFS;
        case ERROR_DIRECTORY:
            return ENOTDIR;
        default:
            return EIO;
    }
}

// The errno of the system's last error, as a failed write is told.
static int write_error() {
    return windows_errno(GetLastError());
}

// A file that only an in-place write can save, without host_backed_up.
static int in_place_only(int why) {
    errno = why;
    return host_write_in_place_only;
}

// The target itself, first grown to the size of the new text, so that a
// full disk fails before a byte of the old text is overwritten.
static int open_in_place(HostWrite* w, const wchar_t* target) {
    if (w->size < 0) {
        errno = EINVAL;
        return host_write_cannot_create;
    }
    int fd = _wopen(target, _O_WRONLY | _O_BINARY);
    if (fd < 0) return host_write_cannot_create;
    long long old_size = _filelengthi64(fd);
    if (old_size >= 0 && w->size > old_size && _chsize_s(fd, w->size) != 0) {
        int why = errno;
        _chsize_s(fd, old_size);
        _close(fd);
        errno = why;
        return host_write_cannot_create;
    }
    w->stream = _fdopen(fd, "wb");
    if (!w->stream) {
        _close(fd);
        return host_write_cannot_create;
    }
    w->in_place = 1;
    return host_write_opened;
}

int host_write_open(HostWrite* w, const char* path, int how, const char*, long long size) {
    w->stream = nullptr;
    w->target[0] = 0;
    w->temp[0] = 0;
    w->how = how & host_write_how_mask;
    w->in_place = 0;
    // Windows files have no mode bits: a new file takes its folder's rights.
    w->mode_limit = -1;
    w->size = size;
    w->replaced = 0;
    if (windows_names_device(path)) {
        errno = EACCES;
        return host_write_special;
    }
    wchar_t wide[wide_path_size], target[wide_path_size];
    if (windows_path(path, wide, wide_path_size) != 0) return host_write_cannot_create;
    if (w->how == host_new_file) {
        // Written beside the name, which it takes only once it is on the
        // disk, and only while nothing holds the name.
        if (to_utf8(wide, w->target, host_path_bytes) != 0) return host_write_cannot_create;
        DWORD taken = GetFileAttributesW(wide);
        if (taken != INVALID_FILE_ATTRIBUTES) {
            errno = EEXIST;
            return (taken & FILE_ATTRIBUTE_DIRECTORY) ? host_write_is_directory : host_write_exists;
        }
        wchar_t temp[wide_path_size];
        w->stream = create_temp(wide, temp);
        if (!w->stream) return host_write_cannot_create;
        to_utf8(temp, w->temp, host_path_bytes);
        return host_write_opened;
    }
    // A backup is written to its own name: a link there is replaced, never
    // followed.
    DWORD attributes = GetFileAttributesW(wide);
    int link = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
    if (w->how == host_backup) {
        if (static_cast<int>(wcslen(wide)) + 1 > wide_path_size) return host_write_cannot_create;
        wcscpy(target, wide);
    } else if (windows_true_path(wide, target, wide_path_size) != 0) {
        errno = ENOENT;
        return host_write_cannot_create;
    }
    if (to_utf8(target, w->target, host_path_bytes) != 0) return host_write_cannot_create;
    if (w->how != host_backup || !link) attributes = GetFileAttributesW(target);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        errno = EISDIR;
        return host_write_is_directory;
    }
    int exists = attributes != INVALID_FILE_ATTRIBUTES && !(w->how == host_backup && link);
    // The target's own protection decides: the read-only attribute, or a
    // file this user may not open for writing, is not replaced either.
    if (exists && protected_file(target)) {
        errno = EACCES;
        return host_write_protected;
    }
    int backed_up = w->how == host_replace && (how & host_backed_up);
    DWORD links = exists ? link_count(target) : 1;
    // Every name of a file of several links is to see the saved text.
    if (backed_up && links > 1) return open_in_place(w, target);
    if (exists && w->how == host_replace && !may_be_replaced(target)) {
        return backed_up ? open_in_place(w, target) : in_place_only(EPERM);
    }
    wchar_t temp[wide_path_size];
    w->stream = create_temp(target, temp);
    if (w->stream) {
        to_utf8(temp, w->temp, host_path_bytes);
        return host_write_opened;
    }
    // Only a folder that takes no new file lets the file be written in
    // place: the pattern file once its previous version is kept, a backup
    // of one name at any time. Never for a full disk.
    int why = errno;
    if (exists && why == EACCES && w->how == host_replace) {
        return backed_up ? open_in_place(w, target) : in_place_only(why);
    }
    if (exists && why == EACCES && links == 1 && w->how == host_backup) {
        return open_in_place(w, target);
    }
    errno = why;
    return host_write_cannot_create;
}

// A file that another program has open without letting it be replaced
// refuses to be opened for that: the system's answer to the replace itself
// is only that access is denied.
static int held_open(const wchar_t* path) {
    HANDLE file = CreateFileW(path, DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(file);
    return 0;
}

const char* host_error_text(int error) {
    // The C library's words for it are "Resource device".
    if (error == EBUSY) return "another program has the file open";
    return strerror(error);
}

int host_write_close(HostWrite* w, int keep) {
    int caller_why = errno;
    FILE* file = w->stream;
    w->stream = nullptr;
    int fd = _fileno(file);
    int why = 0;
    if (fflush(file) != 0 || ferror(file)) why = errno ? errno : EIO;
    if (!why && keep) {
        if (w->in_place && _chsize_s(fd, _ftelli64(file)) != 0) why = errno;
        if (!why && !FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(fd)))) {
            why = write_error();
        }
    }
    if (fclose(file) != 0 && !why) why = errno ? errno : EIO;
    int placed = keep && !why;
    if (!w->in_place) {
        wchar_t target[wide_path_size], temp[wide_path_size];
        if (MultiByteToWideChar(CP_UTF8, 0, w->target, -1, target, wide_path_size) <= 0) return 0;
        if (MultiByteToWideChar(CP_UTF8, 0, w->temp, -1, temp, wide_path_size) <= 0) return 0;
        if (placed && w->how == host_new_file) {
            // Without MOVEFILE_REPLACE_EXISTING the move never takes a name
            // that is there.
            if (!MoveFileExW(temp, target, MOVEFILE_WRITE_THROUGH)) {
                why = write_error();
                placed = 0;
            }
        } else if (placed) {
            // The new version keeps what the user set on the old one.
            DWORD old = GetFileAttributesW(target);
            if (old != INVALID_FILE_ATTRIBUTES) {
                DWORD kept = old & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                    FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
                SetFileAttributesW(temp, kept ? kept : FILE_ATTRIBUTE_NORMAL);
            }
            // Written through: the new name is on the disk when it returns.
            if (!MoveFileExW(temp, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
                why = write_error();
                if (why == EACCES && held_open(target)) why = EBUSY;
                placed = 0;
            }
        }
        if (placed) {
            w->replaced = 1;
        } else {
            DeleteFileW(temp);
        }
    }
    w->temp[0] = 0;
    if (!placed) errno = why ? why : caller_why;
    return placed;
}

int host_full_path(const char* path, char* out, int size) {
    wchar_t wide[wide_path_size], full[wide_path_size];
    if (windows_path(path, wide, wide_path_size) != 0) return 0;
    DWORD n = GetFullPathNameW(wide, wide_path_size, full, nullptr);
    if (n == 0 || n >= wide_path_size) return 0;
    // One file, one name: the system's names are the same in any case.
    CharUpperBuffW(full, n);
    return to_utf8(full, out, size) == 0;
}

int host_file_time(const char* path, char* out, int size) {
    wchar_t wide[wide_path_size];
    if (windows_path(path, wide, wide_path_size) != 0) return 0;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(wide, GetFileExInfoStandard, &data)) return 0;
    FILETIME local_time;
    SYSTEMTIME when;
    if (!FileTimeToLocalFileTime(&data.ftLastWriteTime, &local_time) ||
        !FileTimeToSystemTime(&local_time, &when)) {
        return 0;
    }
    int n = snprintf(out, static_cast<size_t>(size), "%04u-%02u-%02u %02u:%02u:%02u", when.wYear,
                     when.wMonth, when.wDay, when.wHour, when.wMinute, when.wSecond);
    return n > 0 && n < size;
}

// FILETIME counts 100 ns from 1601; 1970 is this many of them on.
static const long long filetime_1970 = 116444736000000000LL;

long long host_file_modified(const char* path) {
    wchar_t wide[wide_path_size];
    if (windows_path(path, wide, wide_path_size) != 0) return -1;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(wide, GetFileExInfoStandard, &data)) return -1;
    long long ticks = static_cast<long long>(data.ftLastWriteTime.dwHighDateTime) << 32 |
                      data.ftLastWriteTime.dwLowDateTime;
    return (ticks - filetime_1970) * 100;
}

int host_file_set_modified(const char* path, long long ns) {
    wchar_t wide[wide_path_size];
    if (windows_path(path, wide, wide_path_size) != 0) return 0;
    HANDLE file = CreateFileW(wide, FILE_WRITE_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 0;
    long long ticks = ns / 100 + filetime_1970;
    FILETIME written = {static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
    int done = SetFileTime(file, nullptr, nullptr, &written) != 0;
    CloseHandle(file);
    return done;
}
