// The state folder on Windows: %LOCALAPPDATA%\ZireD\recovery, each of its
// two folders checked to be a folder of this user's, not a link or
// junction, and held open without sharing its deletion, so that neither can
// be removed, renamed or replaced while the program runs: the folder's path
// names the folder checked for as long as it is held. A link or junction
// inside it is removed, never followed.
#include <windows.h>
// After windows.h, which they need.
#include <aclapi.h>
#include <io.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cwchar>

#include "machine/dos/host_names_windows.h"
#include "machine/dos/state_folder.h"

enum { wide_path_size = host_path_bytes };

static const wchar_t* const state_parts[] = {L"\\ZireD", L"\\recovery"};

static HANDLE handle_of(intptr_t h) {
    return reinterpret_cast<HANDLE>(h);
}

int state_file_path(const StateFolder* folder, const char* name, char* out, int size) {
    int n = snprintf(out, static_cast<size_t>(size), "%s\\%s", folder->path, name);
    return n > 0 && n < size;
}

// The folder's path and a name in it, as the system's wide path.
static int wide_name(const StateFolder* folder, const char* name, wchar_t* out) {
    char path[host_path_bytes];
    return state_file_path(folder, name, path, sizeof path) &&
           MultiByteToWideChar(CP_UTF8, 0, path, -1, out, wide_path_size) > 0;
}

static const char* system_reason(DWORD error) {
    return strerror(windows_errno(error));
}

// 1 when the SID is this process's user's, or the owner it gives what it
// makes (the administrators, for an elevated process).
static int own_sid(PSID sid) {
    HANDLE token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return 0;
    union {
        TOKEN_USER user;
        TOKEN_OWNER owner;
        char bytes[256];
    } info;
    DWORD n;
    int own = 0;
    if (GetTokenInformation(token, TokenUser, &info, sizeof info, &n)) {
        own = EqualSid(sid, info.user.User.Sid);
    }
    if (!own && GetTokenInformation(token, TokenOwner, &info, sizeof info, &n)) {
        own = EqualSid(sid, info.owner.Owner);
    }
    CloseHandle(token);
    return own;
}

// What keeps the open folder from being this user's alone, or nullptr.
static const char* refusal(HANDLE folder) {
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(folder, &info)) return system_reason(GetLastError());
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return "it is a link";
    if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return strerror(ENOTDIR);
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR security = nullptr;
    // A file system that keeps no owners (FAT) has no other user to fear.
    if (GetSecurityInfo(folder, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                        nullptr, nullptr, &security) != ERROR_SUCCESS) {
        return nullptr;
    }
    int own = owner && own_sid(owner);
    LocalFree(security);
    return own ? nullptr : "it is another user's";
}

// The folder held: no one may delete or rename it while it is, and a link
// or junction is opened as itself, to be refused.
static HANDLE hold(const wchar_t* path) {
    return CreateFileW(path, FILE_LIST_DIRECTORY | READ_CONTROL, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

int state_folder_open(StateFolder* folder, int make, const char** why) {
    folder->handle = -1;
    folder->parent = -1;
    *why = nullptr;
    wchar_t path[wide_path_size], shown[wide_path_size];
    DWORD n = GetEnvironmentVariableW(L"LOCALAPPDATA", path, wide_path_size);
    snprintf(folder->path, sizeof folder->path, "%%LOCALAPPDATA%%\\ZireD\\recovery");
    if (n == 0 || n >= wide_path_size - 32) {
        *why = "LOCALAPPDATA is not set";
        return make ? state_refused : state_missing;
    }
    swprintf(shown, wide_path_size, L"%ls%ls%ls", path, state_parts[0], state_parts[1]);
    WideCharToMultiByte(CP_UTF8, 0, shown, -1, folder->path, sizeof folder->path, nullptr, nullptr);
    HANDLE held[2] = {INVALID_HANDLE_VALUE, INVALID_HANDLE_VALUE};
    for (int i = 0; i < 2; i++) {
        wcscat(path, state_parts[i]);
        if (make && !CreateDirectoryW(path, nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
            *why = system_reason(GetLastError());
        } else {
            held[i] = hold(path);
            DWORD error = GetLastError();
            if (held[i] == INVALID_HANDLE_VALUE && !make &&
                (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)) {
                if (i == 1) CloseHandle(held[0]);
                return state_missing;
            }
            *why = held[i] == INVALID_HANDLE_VALUE ? system_reason(error) : refusal(held[i]);
        }
        if (*why) {
            for (HANDLE h : held) {
                if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
            }
            return state_refused;
        }
    }
    folder->parent = reinterpret_cast<intptr_t>(held[0]);
    folder->handle = reinterpret_cast<intptr_t>(held[1]);
    return state_opened;
}

void state_folder_close(StateFolder* folder) {
    if (folder->handle >= 0) CloseHandle(handle_of(folder->handle));
    if (folder->parent >= 0) CloseHandle(handle_of(folder->parent));
    folder->handle = folder->parent = -1;
}

// Held without sharing its deletion, the folder stays where it is.
int state_folder_moved(const StateFolder* folder) {
    return folder->handle < 0;
}

static DWORD attributes(const StateFolder* folder, const char* name) {
    wchar_t path[wide_path_size];
    return wide_name(folder, name, path) ? GetFileAttributesW(path) : INVALID_FILE_ATTRIBUTES;
}

int state_file_kind(const StateFolder* folder, const char* name) {
    DWORD a = attributes(folder, name);
    if (a == INVALID_FILE_ATTRIBUTES) return state_no_file;
    if (a & FILE_ATTRIBUTE_REPARSE_POINT) return state_link;
    return (a & FILE_ATTRIBUTE_DIRECTORY) ? state_other : state_file;
}

int state_file_remove(const StateFolder* folder, const char* name) {
    wchar_t path[wide_path_size];
    if (!wide_name(folder, name, path)) return 0;
    DWORD a = GetFileAttributesW(path);
    // A junction is a folder's link: removing it leaves what it names.
    if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY)) {
        return (a & FILE_ATTRIBUTE_REPARSE_POINT) && RemoveDirectoryW(path);
    }
    return DeleteFileW(path) != 0;
}

int state_file_read(const StateFolder* folder, const char* name, char* out, int size) {
    wchar_t path[wide_path_size];
    if (!wide_name(folder, name, path)) return -1;
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) return -1;
    BY_HANDLE_FILE_INFORMATION info;
    int got = -1;
    if (GetFileInformationByHandle(file, &info) &&
        !(info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) &&
        GetFileType(file) == FILE_TYPE_DISK) {
        got = 0;
        DWORD n;
        while (got < size &&
               ReadFile(file, out + got, static_cast<DWORD>(size - got), &n, nullptr) && n > 0) {
            got += static_cast<int>(n);
        }
    }
    CloseHandle(file);
    return got;
}

int state_file_write(const StateFolder* folder, const char* name, const char* bytes, int length,
                     int replace) {
    wchar_t target[wide_path_size], temp[wide_path_size];
    if (!wide_name(folder, name, target)) {
        errno = ENAMETOOLONG;
        return 0;
    }
    // A link at the name goes first: the move would take its place anyway.
    if (replace && state_file_kind(folder, name) == state_link) state_file_remove(folder, name);
    FILE* stream = windows_create_temp(target, temp);
    if (!stream) return 0;
    int written =
        fwrite(bytes, 1, static_cast<size_t>(length), stream) == static_cast<size_t>(length) &&
        fflush(stream) == 0 &&
        FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))));
    int why = written ? 0 : errno ? errno : EIO;
    written &= fclose(stream) == 0;
    DWORD how = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
    if (written && !MoveFileExW(temp, target, how)) {
        why = windows_errno(GetLastError());
        written = 0;
    }
    if (!written) {
        DeleteFileW(temp);
        errno = why ? why : EIO;
    }
    return written;
}

int state_file_rename(const StateFolder* folder, const char* from, const char* to) {
    wchar_t from_path[wide_path_size], to_path[wide_path_size];
    if (!wide_name(folder, from, from_path) || !wide_name(folder, to, to_path)) return 0;
    if (MoveFileExW(from_path, to_path, MOVEFILE_WRITE_THROUGH)) return 1;
    errno = windows_errno(GetLastError());
    return 0;
}

int state_file_time(const StateFolder* folder, const char* name, char* out, int size, char* stamp,
                    int stamp_size) {
    wchar_t path[wide_path_size];
    WIN32_FILE_ATTRIBUTE_DATA data;
    FILETIME local_time;
    SYSTEMTIME t;
    if (!wide_name(folder, name, path) ||
        !GetFileAttributesExW(path, GetFileExInfoStandard, &data) ||
        !FileTimeToLocalFileTime(&data.ftLastWriteTime, &local_time) ||
        !FileTimeToSystemTime(&local_time, &t)) {
        return 0;
    }
    if (stamp) {
        snprintf(stamp, static_cast<size_t>(stamp_size), "%04u%02u%02u-%02u%02u%02u", t.wYear,
                 t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
    }
    int n = snprintf(out, static_cast<size_t>(size), "%04u-%02u-%02u %02u:%02u:%02u", t.wYear,
                     t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
    return n > 0 && n < size;
}

void state_folder_sweep(const StateFolder* folder) {
    windows_sweep_temps(folder->path);
}

intptr_t state_lock_take(const StateFolder* folder, const char* name) {
    wchar_t path[wide_path_size];
    if (!wide_name(folder, name, path)) return -1;
    if (state_file_kind(folder, name) == state_link) state_file_remove(folder, name);
    // Open without sharing: no other process may open the file while this
    // one has it, and the system closes it however the process ends.
    HANDLE file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return GetLastError() == ERROR_SHARING_VIOLATION ? state_lock_held : -1;
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY))) {
        CloseHandle(file);
        return -1;
    }
    return reinterpret_cast<intptr_t>(file);
}

// Held without sharing, the lock file cannot be removed or renamed.
int state_lock_stands(const StateFolder* folder, intptr_t, const char* name) {
    return attributes(folder, name) != INVALID_FILE_ATTRIBUTES;
}

int state_lock_read(intptr_t lock, char* out, int size) {
    HANDLE file = handle_of(lock);
    DWORD n = 0;
    if (SetFilePointer(file, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER ||
        !ReadFile(file, out, static_cast<DWORD>(size - 1), &n, nullptr)) {
        n = 0;
    }
    out[n] = 0;
    return static_cast<int>(n);
}

int state_lock_write(intptr_t lock, const char* text) {
    HANDLE file = handle_of(lock);
    DWORD length = static_cast<DWORD>(strlen(text)), n = 0;
    return SetFilePointer(file, 0, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER &&
           SetEndOfFile(file) && WriteFile(file, text, length, &n, nullptr) && n == length &&
           FlushFileBuffers(file);
}

void state_lock_give(const StateFolder*, intptr_t lock, const char*, int remove) {
    HANDLE file = handle_of(lock);
    if (remove) {
        // Removed while it is held, so that no one takes it on the way.
        FILE_DISPOSITION_INFO gone = {TRUE};
        SetFileInformationByHandle(file, FileDispositionInfo, &gone, sizeof gone);
    }
    CloseHandle(file);
}
