// The state folder on a POSIX system: $XDG_STATE_HOME/zired/recovery,
// checked from the state root down and held as a descriptor, through which
// every file of it is opened, without following links.
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "machine/dos/host_temps_posix.h"
#include "machine/dos/state_folder.h"

enum { lock_tries = 32 };

static const char* const state_parts[] = {"zired", "recovery"};

static int fd_of(const StateFolder* folder) {
    return static_cast<int>(folder->handle);
}

#if !defined(__EMSCRIPTEN__)
// The user's own group, as systems that give each user a group of their
// name make it: a group that lets it write lets no one else.
static int private_group(gid_t gid) {
    struct passwd* user = getpwuid(geteuid());
    if (!user || user->pw_gid != gid) return 0;
    struct group* group = getgrgid(gid);
    if (!group || strcmp(group->gr_name, user->pw_name) != 0) return 0;
    for (char** member = group->gr_mem; *member; member++) {
        if (strcmp(*member, user->pw_name) != 0) return 0;
    }
    return 1;
}
#endif

// What keeps an open folder from being the user's alone, or nullptr. In a
// sticky folder no one takes or replaces another's entries, so that others
// may write there.
static const char* refusal(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0) return strerror(errno);
    if (!S_ISDIR(st.st_mode)) return strerror(ENOTDIR);
#if defined(__EMSCRIPTEN__)
    // The browser's runtime has no users (everyone is 0), whatever the
    // files it reaches say.
    return nullptr;
#else
    if (st.st_uid != geteuid()) return "it is another user's";
    if (st.st_mode & S_ISVTX) return nullptr;
    if ((st.st_mode & S_IWOTH) || ((st.st_mode & S_IWGRP) && !private_group(st.st_gid))) {
        return "other users may write to it";
    }
    return nullptr;
#endif
}

// $XDG_STATE_HOME, else ~/.local/state; each counts only as an absolute path.
static int state_root(char* out, int size) {
    const char* state = getenv("XDG_STATE_HOME");
    const char* home = getenv("HOME");
    int n;
    if (state && state[0] == '/') {
        n = snprintf(out, static_cast<size_t>(size), "%s", state);
    } else if (home && home[0] == '/') {
        n = snprintf(out, static_cast<size_t>(size), "%s/.local/state", home);
    } else {
        return 0;
    }
    return n > 0 && n < size;
}

// The folders of the root's path that are missing, made for this user
// alone, each entry put on the disk with its parent.
static void make_root(char* root) {
    for (char* p = root + 1;; p++) {
        if (*p != '/' && *p) continue;
        char kept = *p;
        *p = 0;
        if (mkdir(root, 0700) == 0) {
            char* slash = strrchr(root, '/');
            *slash = 0;
            int parent = open(slash == root ? "/" : root, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            *slash = '/';
            if (parent >= 0) {
                host_sync_folder(parent);
                close(parent);
            }
        }
        *p = kept;
        if (!kept) return;
    }
}

// The folder part inside the folder held by fd, made when make is 1 (its
// entry on the disk): its descriptor, or -1 with *missing or *why set.
static int open_part(int fd, const char* part, int make, int* missing, const char** why) {
    if (make && (mkdirat(fd, part, 0700) == 0 ? !host_sync_folder(fd) : errno != EEXIST)) {
        *why = strerror(errno);
        return -1;
    }
    int next = openat(fd, part, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next >= 0) return next;
    struct stat st;
    if (errno == ENOENT && !make) {
        *missing = 1;
    } else if (fstatat(fd, part, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
        *why = "it is a link";
    } else {
        *why = strerror(errno);
    }
    return -1;
}

int state_folder_open(StateFolder* folder, int make, const char** why) {
    folder->handle = -1;
    folder->parent = -1;
    *why = nullptr;
    char root[host_path_bytes];
    if (!state_root(root, sizeof root - 20)) {
        snprintf(folder->path, sizeof folder->path, "~/.local/state/zired/recovery");
        *why = "neither XDG_STATE_HOME nor HOME is set";
        return make ? state_refused : state_missing;
    }
    // The root leaves room for the rest.
    snprintf(folder->path, sizeof folder->path, "%.*s/zired/recovery",
             static_cast<int>(sizeof root - 20), root);
    if (make) make_root(root);
    int fd = open(root, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT && !make) return state_missing;
        *why = strerror(errno);
        return state_refused;
    }
    int missing = 0;
    for (const char* part : state_parts) {
        *why = refusal(fd);
        int next = *why ? -1 : open_part(fd, part, make, &missing, why);
        close(fd);
        if (next < 0) return missing ? state_missing : state_refused;
        fd = next;
    }
    *why = refusal(fd);
    if (*why) {
        close(fd);
        return state_refused;
    }
    // Made private, whatever the mask made it.
    struct stat st;
    if (fstat(fd, &st) == 0 && (st.st_mode & 07777) != 0700) fchmod(fd, 0700);
    folder->handle = fd;
    return state_opened;
}

void state_folder_close(StateFolder* folder) {
    if (folder->handle >= 0) close(fd_of(folder));
    folder->handle = -1;
}

int state_folder_moved(const StateFolder* folder) {
    struct stat held, named;
    if (folder->handle < 0 || fstat(fd_of(folder), &held) != 0) return 1;
    if (held.st_nlink == 0) return 1;
    char root[host_path_bytes];
    if (!state_root(root, sizeof root)) return 1;
    int fd = open(root, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const char* part : state_parts) {
        if (fd < 0) return 1;
        int next = openat(fd, part, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        close(fd);
        fd = next;
    }
    if (fd < 0) return 1;
    int same = fstat(fd, &named) == 0 && named.st_ino == held.st_ino && named.st_dev == held.st_dev;
    close(fd);
    return !same;
}

int state_file_path(const StateFolder* folder, const char* name, char* out, int size) {
    int n = snprintf(out, static_cast<size_t>(size), "%s/%s", folder->path, name);
    return n > 0 && n < size;
}

int state_file_kind(const StateFolder* folder, const char* name) {
    struct stat st;
    if (fstatat(fd_of(folder), name, &st, AT_SYMLINK_NOFOLLOW) != 0) return state_no_file;
    if (S_ISREG(st.st_mode)) return state_file;
    return S_ISLNK(st.st_mode) ? state_link : state_other;
}

int state_file_remove(const StateFolder* folder, const char* name) {
    return unlinkat(fd_of(folder), name, 0) == 0;
}

int state_file_read(const StateFolder* folder, const char* name, char* out, int size) {
    int fd = openat(fd_of(folder), name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    int got = -1;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        got = 0;
        while (got < size) {
            ssize_t n = read(fd, out + got, static_cast<size_t>(size - got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<int>(n);
        }
    }
    close(fd);
    return got;
}

static int write_all(int fd, const char* bytes, int length) {
    for (int at = 0; at < length;) {
        ssize_t n = write(fd, bytes + at, static_cast<size_t>(length - at));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return 0;
        }
        at += static_cast<int>(n);
    }
    return 1;
}

int state_file_write(const StateFolder* folder, const char* name, const char* bytes, int length,
                     int replace) {
    int dir = fd_of(folder);
    char temp[host_path_bytes];
    int fd = host_temp_create(dir, "", 0, temp, sizeof temp, 0600);
    if (fd < 0) return 0;
    int placed = write_all(fd, bytes, length) && fsync(fd) == 0;
    // Placed while it is still open, and so locked: no sweep takes it on
    // the way.
    if (placed) {
        placed = replace ? renameat(dir, temp, dir, name) == 0 : host_place_new(dir, temp, name);
    }
    int why = errno;
    if (!placed) unlinkat(dir, temp, 0);
    close(fd);
    if (placed && !host_sync_folder(dir)) {
        why = errno;
        placed = 0;
    }
    if (!placed) errno = why;
    return placed;
}

int state_file_rename(const StateFolder* folder, const char* from, const char* to) {
    int dir = fd_of(folder);
    return host_place_new(dir, from, to) && host_sync_folder(dir);
}

int state_file_time(const StateFolder* folder, const char* name, char* out, int size, char* stamp,
                    int stamp_size) {
    struct stat st;
    if (fstatat(fd_of(folder), name, &st, AT_SYMLINK_NOFOLLOW) != 0) return 0;
    struct tm local;
    time_t when = st.st_mtime;
    if (!localtime_r(&when, &local)) return 0;
    if (stamp && strftime(stamp, static_cast<size_t>(stamp_size), "%Y%m%d-%H%M%S", &local) == 0) {
        return 0;
    }
    return strftime(out, static_cast<size_t>(size), "%Y-%m-%d %H:%M:%S", &local) > 0;
}

void state_folder_sweep(const StateFolder* folder) {
    host_temps_sweep(fd_of(folder));
}

static int same_file(const struct stat& a, const struct stat& b) {
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev;
}

intptr_t state_lock_take(const StateFolder* folder, const char* name) {
    int dir = fd_of(folder);
    // A holder that removes the file as it lets go may do so between this
    // open and the lock: the lock is then on a file of no name, and taken
    // again on the file the name now holds.
    for (int attempt = 0; attempt < lock_tries; attempt++) {
        int fd = openat(dir, name,
                        O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno != ELOOP || state_file_kind(folder, name) != state_link) return -1;
            state_file_remove(folder, name);
            continue;
        }
        struct stat held, named;
        if (fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            close(fd);
            return -1;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            int why = errno;
            close(fd);
            return why == EWOULDBLOCK ? state_lock_held : -1;
        }
        if (fstatat(dir, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && same_file(held, named)) {
            return fd;
        }
        close(fd);
    }
    return -1;
}

int state_lock_stands(const StateFolder* folder, intptr_t lock, const char* name) {
    struct stat held, named;
    return fstat(static_cast<int>(lock), &held) == 0 &&
           fstatat(fd_of(folder), name, &named, AT_SYMLINK_NOFOLLOW) == 0 && same_file(held, named);
}

int state_lock_read(intptr_t lock, char* out, int size) {
    ssize_t n = pread(static_cast<int>(lock), out, static_cast<size_t>(size) - 1, 0);
    if (n < 0) n = 0;
    out[n] = 0;
    return static_cast<int>(n);
}

int state_lock_write(intptr_t lock, const char* text) {
    int fd = static_cast<int>(lock);
    size_t n = strlen(text);
    return ftruncate(fd, 0) == 0 && pwrite(fd, text, n, 0) == static_cast<ssize_t>(n) &&
           fsync(fd) == 0;
}

void state_lock_give(const StateFolder* folder, intptr_t lock, const char* name, int remove) {
    // Removed while it is held, so that no one takes it on the way; a name
    // that another holder's file has taken meanwhile stays.
    if (remove && folder->handle >= 0 && state_lock_stands(folder, lock, name)) {
        unlinkat(fd_of(folder), name, 0);
    }
    close(static_cast<int>(lock));
}
