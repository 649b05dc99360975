// The host file layer on a POSIX system.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "machine/dos/host_files.h"
#include "machine/dos/host_temps_posix.h"

enum { link_hop_limit = 32, temp_name_tries = 100, temp_name_letters = 6 };

static const char temp_letters[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
static const char temp_prefix[] = "ZIRED-";
static const char temp_suffix[] = ".$$$";

int host_file_kind(const char* path) {
    struct stat st;
    if (stat(path, &st) != 0) return host_no_file;
    if (S_ISREG(st.st_mode)) return host_regular_file;
    if (S_ISDIR(st.st_mode)) return host_directory;
    return host_special_file;
}

FILE* host_open_read(const char* path) {
    // Without O_NONBLOCK the open of a FIFO would wait for a writer.
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        int why = S_ISDIR(st.st_mode) ? EISDIR : ENXIO;
        close(fd);
        errno = why;
        return nullptr;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* file = fdopen(fd, "rb");
    if (!file) close(fd);
    return file;
}

long long host_file_bytes(const char* path) {
    struct stat st;
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long long>(st.st_size);
}

// No write bit at all: read-only for every user. The kernel would let root
// write it; the mode is what the user set, and it holds for root too.
static int read_only_mode(const struct stat& st) {
    return (st.st_mode & 0222) == 0;
}

int host_file_protected(const char* path) {
    struct stat st;
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    if (read_only_mode(st)) {
        errno = EACCES;
        return 1;
    }
    // Opening without truncating changes nothing, and asks the file system
    // itself (modes, ACLs, a read-only mount) rather than guessing.
    int fd = open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return 1;
    close(fd);
    return 0;
}

int host_strips_trailing_dots() {
    return 0;
}

int host_remove(const char* path) {
    return remove(path) == 0 ? 0 : -1;
}

// The folder that holds path ("." for a bare name).
static void folder_of(const char* path, char* folder) {
    const char* slash = strrchr(path, '/');
    if (!slash) {
        strcpy(folder, ".");
        return;
    }
    size_t n = slash == path ? 1 : static_cast<size_t>(slash - path);
    memcpy(folder, path, n);
    folder[n] = 0;
}

// The kernel's rule for links in a shared folder: in a sticky folder that
// anyone may write, a link is followed only when this user or the folder's
// owner made it, so that no one can plant a link there that leads another
// user's save to a file of theirs. A host that does not enforce it itself
// must not be stepped around by following links by hand.
static int link_may_be_followed(const char* link_path, const struct stat& link) {
    char folder[host_path_bytes];
    folder_of(link_path, folder);
    struct stat f;
    if (stat(folder, &f) != 0) return 0;
    if (!(f.st_mode & S_ISVTX) || !(f.st_mode & S_IWOTH)) return 1;
    return link.st_uid == geteuid() || link.st_uid == f.st_uid;
}

enum { link_refused = -2 };

// The file that a write to path reaches: links followed, a relative link
// taken from the folder that holds it. 0, -1 with errno, or link_refused.
static int true_name(const char* path, char* out) {
    if (strlen(path) + 1 > host_path_bytes) {
        errno = ENAMETOOLONG;
        return -1;
    }
    strcpy(out, path);
    for (int hops = 0;; hops++) {
        struct stat st;
        if (lstat(out, &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        if (hops == link_hop_limit) {
            errno = ELOOP;
            return -1;
        }
        if (!link_may_be_followed(out, st)) {
            errno = EACCES;
            return link_refused;
        }
        char link[host_path_bytes];
        ssize_t n = readlink(out, link, sizeof link - 1);
        if (n < 0) return -1;
        link[n] = 0;
        const char* slash = strrchr(out, '/');
        size_t keep = link[0] == '/' || !slash ? 0 : static_cast<size_t>(slash - out + 1);
        if (keep + static_cast<size_t>(n) + 1 > host_path_bytes) {
            errno = ENAMETOOLONG;
            return -1;
        }
        memcpy(out + keep, link, static_cast<size_t>(n) + 1);
    }
}

// Letters for temporary names that no run before this one can foresee.
static unsigned long long temp_state;

static unsigned long long next_temp_number() {
    if (temp_state == 0) {
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        temp_state = (static_cast<unsigned long long>(now.tv_sec) << 30) ^
                     static_cast<unsigned long long>(now.tv_nsec) ^
                     (static_cast<unsigned long long>(getpid()) << 40) ^ 0x9E3779B97F4A7C15ull;
    }
    temp_state ^= temp_state << 13;
    temp_state ^= temp_state >> 7;
    temp_state ^= temp_state << 17;
    return temp_state;
}

// "ZIRED-" and six of the letters, then ".$$$": a temporary file's name.
static int is_temp_name(const char* name) {
    if (strncmp(name, temp_prefix, sizeof temp_prefix - 1) != 0) return 0;
    const char* letters = name + sizeof temp_prefix - 1;
    for (int i = 0; i < temp_name_letters; i++) {
        if (!letters[i] || !strchr(temp_letters, letters[i])) return 0;
    }
    return strcmp(letters + temp_name_letters, temp_suffix) == 0;
}

// Removes what killed saves of this user left in the folder: temporary
// files that no running save holds. A save holds the lock on its own from
// the moment it is made; one that is removed before it could take the lock
// finds it gone and takes another name.
static void sweep_stale_temps(const char* target) {
    char folder[host_path_bytes];
    folder_of(target, folder);
    int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    host_temps_sweep(fd);
    close(fd);
}

void host_temps_sweep(int folder_fd) {
    // A descriptor of its own, which closedir closes.
    int listed = openat(folder_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listed < 0 ? nullptr : fdopendir(listed);
    if (!dir) {
        if (listed >= 0) close(listed);
        return;
    }
    uid_t me = geteuid();
    while (struct dirent* entry = readdir(dir)) {
        if (!is_temp_name(entry->d_name)) continue;
        struct stat found, held, still;
        if (fstatat(folder_fd, entry->d_name, &found, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(found.st_mode) || found.st_uid != me) {
            continue;
        }
        int fd = openat(folder_fd, entry->d_name,
                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        if (fstat(fd, &held) == 0 && held.st_ino == found.st_ino && held.st_dev == found.st_dev &&
            flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            fstatat(folder_fd, entry->d_name, &still, AT_SYMLINK_NOFOLLOW) == 0 &&
            still.st_ino == held.st_ino && still.st_dev == held.st_dev) {
            unlinkat(folder_fd, entry->d_name, 0);
        }
        close(fd);
    }
    closedir(dir);
}

int host_temp_create(int folder_fd, const char* prefix, int prefix_length, char* out, int size,
                     mode_t mode) {
    for (int attempt = 0; attempt < temp_name_tries; attempt++) {
        char letters[temp_name_letters + 1];
        unsigned long long number = next_temp_number();
        for (int i = 0; i < temp_name_letters; i++) {
            letters[i] = temp_letters[number % 32];
            number /= 32;
        }
        letters[temp_name_letters] = 0;
        int n = snprintf(out, static_cast<size_t>(size), "%.*s%s%s%s", prefix_length, prefix,
                         temp_prefix, letters, temp_suffix);
        if (n < 0 || n >= size) {
            errno = ENAMETOOLONG;
            break;
        }
        int fd = openat(folder_fd, out, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno != EEXIST) break;
            continue;
        }
        // A sweep that came between the create and the lock holds it, or
        // has removed it already. A file system without locks keeps it
        // unlocked, and a sweep cannot lock it either.
        struct stat st;
        int locked = flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        if (locked && fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
        close(fd);
    }
    out[0] = 0;
    return -1;
}

// A new file of a name of its own in the target's folder, created only if
// the name is free and never through a link, and locked while it is
// written. The descriptor, or -1.
static int create_temp(HostWrite* w, mode_t mode) {
    sweep_stale_temps(w->target);
    const char* slash = strrchr(w->target, '/');
    int folder = slash ? static_cast<int>(slash - w->target + 1) : 0;
    return host_temp_create(AT_FDCWD, w->target, folder, w->temp, host_path_bytes, mode);
}

// A link's second name is taken only where it is free, and so is a rename
// told not to replace; a file system that offers neither (FAT, through the
// kernel or FUSE) has the name checked free just before a plain rename, so
// that only a program taking that very name in between could lose its file.
int host_place_new(int folder_fd, const char* temp, const char* name) {
    if (linkat(folder_fd, temp, folder_fd, name, 0) == 0) {
        unlinkat(folder_fd, temp, 0);
        return 1;
    }
    if (errno != EPERM && errno != EMLINK && errno != ENOSYS && errno != EOPNOTSUPP &&
        errno != ENOTSUP) {
        return 0;
    }
#if defined(RENAME_NOREPLACE) && !defined(__EMSCRIPTEN__)
    if (renameat2(folder_fd, temp, folder_fd, name, RENAME_NOREPLACE) == 0) return 1;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP && errno != ENOTSUP) return 0;
#endif
    struct stat st;
    if (fstatat(folder_fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return 0;
    }
    if (errno != ENOENT) return 0;
    return renameat(folder_fd, temp, folder_fd, name) == 0;
}

int host_sync_folder(int folder_fd) {
    return fsync(folder_fd) == 0 || errno == EINVAL || errno == ENOTSUP || errno == EOPNOTSUPP;
}

static void drop_temp(HostWrite* w, int fd) {
    int why = errno;
    unlink(w->temp);
    close(fd);
    w->temp[0] = 0;
    errno = why;
}

// Group rights that fall to those of all other users: for a file whose
// group could not be kept, so that it is never open to more users.
static mode_t group_as_others(mode_t mode) {
    return (mode & ~static_cast<mode_t>(070)) | (mode & ((mode & 07) << 3));
}

// The temporary file as the target was: the same owner and group and the
// same mode, narrowed by the limit. 0 when the owner cannot be kept (the
// file is another user's); a group this process may not give (one the user
// is not in) becomes the user's own, with the rights of all other users. A
// file system that holds no modes (FAT, many FUSE file systems) refuses the
// mode of the new file, which this user owns: it keeps what that file system
// shows for every file, and a mode the user set is no reason to refuse, as
// the file was made as private as a file can be.
static int take_over_target(int fd, const struct stat& target, mode_t mode) {
    struct stat made;
    if (fstat(fd, &made) != 0) return 0;
    if (made.st_uid != target.st_uid) {
        if (fchown(fd, target.st_uid, target.st_gid) != 0) return 0;
    } else if (made.st_gid != target.st_gid &&
               fchown(fd, static_cast<uid_t>(-1), target.st_gid) != 0) {
        mode = group_as_others(mode);
    }
    // After the owner, since a change of owner clears the set-id bits.
    if (mode != (made.st_mode & 07777)) static_cast<void>(fchmod(fd, mode));
    return 1;
}

static int open_stream(HostWrite* w, int fd) {
    w->stream = fdopen(fd, "wb");
    if (w->stream) return host_write_opened;
    if (w->temp[0]) {
        drop_temp(w, fd);
    } else {
        close(fd);
    }
    return host_write_cannot_create;
}

// The file whose permissions a new file may not go beyond (a backup's
// original), while a write is being opened.
static struct stat like_file;
static int like_given;

// A new file made like another: its owner and group where this process may
// set them, and its mode (narrowed by the host's mask for new files, which
// the create has applied). Where the group cannot be kept, the copy's group
// gets no more than all other users had.
static void make_like(int fd) {
    if (!like_given) return;
    struct stat made;
    if (fstat(fd, &made) != 0) return;
    if (made.st_uid != like_file.st_uid && geteuid() == 0) {
        if (fchown(fd, like_file.st_uid, static_cast<gid_t>(-1)) != 0) return;
    }
    mode_t mode = made.st_mode & 0777;
    if (made.st_gid != like_file.st_gid &&
        fchown(fd, static_cast<uid_t>(-1), like_file.st_gid) != 0) {
        mode = group_as_others(mode);
    }
    if (mode != (made.st_mode & 0777)) fchmod(fd, mode);
}

// A name that does not exist yet, or a backup name whose link goes: a
// temporary file beside it, renamed to it at the end.
static int open_for_new_target(HostWrite* w) {
    mode_t mode = w->mode_limit >= 0 ? static_cast<mode_t>(w->mode_limit) : 0666;
    int fd = create_temp(w, mode);
    if (fd < 0) return host_write_cannot_create;
    make_like(fd);
    return open_stream(w, fd);
}

// A folder that refuses new files: a permission or a read-only refusal, not
// a lack of room or of descriptors.
static int folder_refuses(int why) {
    return why == EACCES || why == EPERM || why == EROFS;
}

// Space for the file up to size, as the file system reserves it: 0, or why
// not. fallocate(2) never writes; posix_fallocate, where there is no such
// call, may write what it cannot reserve.
static int allocate(int fd, long long size) {
#if defined(__linux__)
    return fallocate(fd, 0, 0, static_cast<off_t>(size)) == 0 ? 0 : errno;
#else
    return posix_fallocate(fd, 0, static_cast<off_t>(size));
#endif
}

// A file system that has no way of reserving space (ext2, many FUSE and
// network file systems).
static int cannot_allocate(int why) {
    return why == EOPNOTSUPP || why == ENOSYS || why == EINVAL;
}

// The new end past the old one written out, as zeros that the text then
// covers: not a byte of the old text is touched. 0, or why not.
static int write_new_tail(int fd, long long size, long long old_size) {
    static const char zeros[4096] = {};
    for (long long at = old_size; at < size;) {
        size_t n = size - at < static_cast<long long>(sizeof zeros) ? static_cast<size_t>(size - at)
                                                                    : sizeof zeros;
        ssize_t put = pwrite(fd, zeros, n, at);
        if (put <= 0) return put < 0 ? errno : ENOSPC;
        at += put;
    }
    return 0;
}

// The target itself, grown first to the size of the new text (holes of a
// sparse file filled too, where the file system reserves space), so that a
// full disk or a quota fails here, before a byte of the old text is
// overwritten. A reservation that fails after it grew the file (some FUSE
// file systems, or no room for the new tail) cuts it back to its old size.
static int reserve(int fd, long long size, long long old_size) {
    int failed = allocate(fd, size);
    if (cannot_allocate(failed)) failed = write_new_tail(fd, size, old_size);
    struct stat now;
    if (failed && fstat(fd, &now) == 0 && now.st_size != old_size) {
        int restored = ftruncate(fd, static_cast<off_t>(old_size));
        static_cast<void>(restored);
    }
    return failed;
}

// The target written in place: it keeps its owner and group, and its mode
// where no limit narrows it.
static int open_in_place(HostWrite* w, int fd, mode_t mode, const struct stat& opened) {
    int failed = w->size < 0   ? EINVAL
                 : w->size > 0 ? reserve(fd, w->size, static_cast<long long>(opened.st_size))
                               : 0;
    if (failed) {
        close(fd);
        errno = failed;
        return host_write_cannot_create;
    }
    if (mode != (opened.st_mode & 07777)) static_cast<void>(fchmod(fd, mode));
    w->in_place = 1;
    return open_stream(w, fd);
}

// A file that only an in-place write can save, without host_backed_up:
// nothing has changed, and the caller may keep its previous version first.
static int in_place_only(int fd, int why) {
    close(fd);
    errno = why;
    return host_write_in_place_only;
}

// The target open for writing (without truncating: that only asks whether
// it may be written), or why not.
static int open_target(HostWrite* w, const struct stat& st, int* fd, struct stat* opened) {
    if (S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return host_write_is_directory;
    }
    if (!S_ISREG(st.st_mode) && !S_ISCHR(st.st_mode)) {
        errno = ENXIO;
        return host_write_special;
    }
    if (S_ISREG(st.st_mode) && read_only_mode(st)) {
        errno = EACCES;
        return host_write_protected;
    }
    // A descriptor that may read too where the user may: a reservation that
    // the system makes on its own where the file system has none reads the
    // file (posix_fallocate).
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    *fd = open(w->target, O_RDWR | flags);
    if (*fd < 0 && errno == EACCES) *fd = open(w->target, O_WRONLY | flags);
    if (*fd < 0)
        return S_ISREG(st.st_mode) || errno == EACCES ? host_write_protected
                                                      : host_write_cannot_create;
    if (fstat(*fd, opened) != 0 || (opened->st_mode & S_IFMT) != (st.st_mode & S_IFMT)) {
        close(*fd);
        errno = ENXIO;
        return host_write_special;
    }
    fcntl(*fd, F_SETFL, fcntl(*fd, F_GETFL) & ~O_NONBLOCK);
    return host_write_opened;
}

static int open_for_existing_target(HostWrite* w, const struct stat& st, int backed_up) {
    int fd;
    struct stat opened;
    int outcome = open_target(w, st, &fd, &opened);
    if (outcome != host_write_opened) return outcome;
    if (S_ISCHR(opened.st_mode)) {
        // A device has no content to keep and cannot be replaced.
        w->in_place = 1;
        return open_stream(w, fd);
    }
    mode_t mode = opened.st_mode & 07777;
    if (w->mode_limit >= 0) mode &= static_cast<mode_t>(w->mode_limit);
    // Every name of a file of several links is to see the saved text.
    if (backed_up && opened.st_nlink > 1) return open_in_place(w, fd, mode, opened);
    int temp = create_temp(w, 0600);
    if (temp < 0) {
        int why = errno;
        if (!folder_refuses(why)) {
            close(fd);
            errno = why;
            return host_write_cannot_create;
        }
        return backed_up ? open_in_place(w, fd, mode, opened) : in_place_only(fd, why);
    }
    if (!take_over_target(temp, opened, mode)) {
        // Another user's file that this user may write: a new file would be
        // this user's, and could not stand in its place.
        drop_temp(w, temp);
        return backed_up ? open_in_place(w, fd, mode, opened) : in_place_only(fd, EPERM);
    }
    close(fd);
    return open_stream(w, temp);
}

static int open_for_backup(HostWrite* w) {
    struct stat st;
    if (lstat(w->target, &st) != 0) {
        return errno == ENOENT ? open_for_new_target(w) : host_write_cannot_create;
    }
    // A link at the backup name is replaced, never written through.
    if (S_ISLNK(st.st_mode)) return open_for_new_target(w);
    if (S_ISCHR(st.st_mode)) {
        errno = ENXIO;
        return host_write_special;
    }
    int fd;
    struct stat opened;
    int outcome = open_target(w, st, &fd, &opened);
    if (outcome != host_write_opened) return outcome;
    mode_t mode = w->mode_limit >= 0 ? static_cast<mode_t>(w->mode_limit) : 0666;
    int temp = create_temp(w, mode);
    if (temp >= 0) {
        close(fd);
        make_like(temp);
        return open_stream(w, temp);
    }
    // The pattern file is still whole while its backup is written in place;
    // another name of the backup's file is never written through.
    int why = errno;
    if (folder_refuses(why) && opened.st_nlink == 1) {
        return open_in_place(w, fd, (opened.st_mode & 07777) & mode, opened);
    }
    close(fd);
    errno = why;
    return host_write_cannot_create;
}

// A name that nothing holds, not even a link that leads nowhere: written as
// a temporary file beside it, which takes the name only once it is on the
// disk, and only while the name is still free.
static int open_new_file(HostWrite* w, const char* path) {
    if (strlen(path) + 1 > host_path_bytes) {
        errno = ENAMETOOLONG;
        return host_write_cannot_create;
    }
    strcpy(w->target, path);
    struct stat st;
    if (lstat(path, &st) == 0) {
        errno = EEXIST;
        return host_write_exists;
    }
    if (errno != ENOENT) return host_write_cannot_create;
    return open_for_new_target(w);
}

int host_write_open(HostWrite* w, const char* path, int how, const char* like, long long size) {
    w->stream = nullptr;
    w->target[0] = 0;
    w->temp[0] = 0;
    w->how = how & host_write_how_mask;
    w->in_place = 0;
    w->mode_limit = -1;
    w->size = size;
    w->replaced = 0;
    if (!host_folder_keeps(path)) {
        errno = EACCES;
        return host_write_cannot_create;
    }
    like_given = like && stat(like, &like_file) == 0;
    if (like_given) w->mode_limit = static_cast<int>(like_file.st_mode & 0777);
    if (!like_given && (how & host_private)) w->mode_limit = 0600;
    if (w->how == host_new_file) return open_new_file(w, path);
    if (w->how == host_backup) {
        if (strlen(path) + 1 > host_path_bytes) {
            errno = ENAMETOOLONG;
            return host_write_cannot_create;
        }
        strcpy(w->target, path);
        return open_for_backup(w);
    }
    int found = true_name(path, w->target);
    if (found == link_refused) return host_write_protected;
    if (found != 0) return host_write_cannot_create;
    struct stat st;
    if (stat(w->target, &st) == 0) return open_for_existing_target(w, st, how & host_backed_up);
    if (errno != ENOENT) return host_write_cannot_create;
    return open_for_new_target(w);
}

// The folder's entry of a renamed or new file is on the disk too: 0, or
// the errno of a failed fsync. A file system that offers no fsync of a
// folder (EINVAL, ENOTSUP: some FUSE and network file systems) writes the
// entry out as it may, and so does a folder that this user may not read.
static int sync_folder(const char* path) {
    char folder[host_path_bytes];
    folder_of(path, folder);
    int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    int failed = host_sync_folder(fd) ? 0 : errno;
    close(fd);
    return failed;
}

int host_write_close(HostWrite* w, int keep) {
    int caller_why = errno;
    FILE* file = w->stream;
    w->stream = nullptr;
    int fd = fileno(file);
    int why = 0;
    if (fflush(file) != 0 || ferror(file)) why = errno ? errno : EIO;
    struct stat st;
    int regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!why && keep && regular) {
        if (w->in_place && ftruncate(fd, ftello(file)) != 0) why = errno;
        if (!why && fsync(fd) != 0) why = errno;
    }
    // A temporary file's lock stays held by a second descriptor until the
    // file has its name, so that no sweep takes it on the way; the stream's
    // own close is checked before anything takes a name.
    int held = w->in_place ? -1 : fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (fclose(file) != 0 && !why) why = errno;
    int placed = keep && !why;
    if (!w->in_place) {
        if (placed) {
            // A new file takes only a name that no file holds.
            int put = w->how == host_new_file ? host_place_new(AT_FDCWD, w->temp, w->target)
                                              : rename(w->temp, w->target) == 0;
            if (!put) {
                why = errno;
                placed = 0;
            }
        }
        if (placed) {
            w->replaced = 1;
            why = sync_folder(w->target);
            placed = !why;
        } else {
            unlink(w->temp);
        }
        if (held >= 0) close(held);
    }
    w->temp[0] = 0;
    if (!placed) errno = why ? why : caller_why;
    return placed;
}

int host_full_path(const char* path, char* out, int size) {
    char folder[host_path_bytes];
    folder_of(path, folder);
    const char* slash = strrchr(path, '/');
    const char* name = slash ? slash + 1 : path;
    char resolved[PATH_MAX];
    int n;
    if (realpath(folder, resolved)) {
        n = snprintf(out, static_cast<size_t>(size), "%s/%s",
                     strcmp(resolved, "/") == 0 ? "" : resolved, name);
    } else if (path[0] == '/') {
        n = snprintf(out, static_cast<size_t>(size), "%s", path);
    } else {
        char here[PATH_MAX];
        if (!getcwd(here, sizeof here)) return 0;
        n = snprintf(out, static_cast<size_t>(size), "%s/%s", here, path);
    }
    return n >= 0 && n < size;
}

int host_file_time(const char* path, char* out, int size) {
    struct stat st;
    if (stat(path, &st) != 0) return 0;
    struct tm local;
    time_t when = st.st_mtime;
    if (!localtime_r(&when, &local)) return 0;
    return strftime(out, static_cast<size_t>(size), "%Y-%m-%d %H:%M:%S", &local) > 0;
}

const char* host_error_text(int error) {
    return strerror(error);
}

long long host_file_modified(const char* path) {
    struct stat st;
    if (stat(path, &st) != 0) return -1;
    return static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

int host_file_set_modified(const char* path, long long ns) {
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = static_cast<time_t>(ns / 1'000'000'000);
    times[1].tv_nsec = static_cast<long>(ns % 1'000'000'000);
    return utimensat(AT_FDCWD, path, times, AT_SYMLINK_NOFOLLOW) == 0;
}
