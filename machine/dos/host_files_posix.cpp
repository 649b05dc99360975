// The host file layer on a POSIX system.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "machine/dos/host_files.h"

enum { link_hop_limit = 32, temp_name_tries = 100, temp_name_letters = 6 };

static const char temp_letters[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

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

int host_file_protected(const char* path) {
    struct stat st;
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    // Opening without truncating changes nothing, and asks the file system
    // itself (modes, ACLs, a read-only mount) rather than guessing.
    int fd = open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return 1;
    close(fd);
    return 0;
}

int host_remove(const char* path) {
    return remove(path) == 0 ? 0 : -1;
}

// The file that a write to path reaches: links followed, a relative link
// taken from the folder that holds it. 0, or -1 with errno.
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

// A new file of a name of its own in the target's folder, created only if
// the name is free and never through a link. The descriptor, or -1.
static int create_temp(HostWrite* w, mode_t mode) {
    const char* slash = strrchr(w->target, '/');
    int folder = slash ? static_cast<int>(slash - w->target + 1) : 0;
    for (int attempt = 0; attempt < temp_name_tries; attempt++) {
        char letters[temp_name_letters + 1];
        unsigned long long number = next_temp_number();
        for (int i = 0; i < temp_name_letters; i++) {
            letters[i] = temp_letters[number % 32];
            number /= 32;
        }
        letters[temp_name_letters] = 0;
        int n = snprintf(w->temp, host_path_bytes, "%.*sZIRED-%s.$$$", folder, w->target, letters);
        if (n < 0 || n >= host_path_bytes) {
            errno = ENAMETOOLONG;
            break;
        }
        int fd = open(w->temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    w->temp[0] = 0;
    return -1;
}

static void drop_temp(HostWrite* w, int fd) {
    int why = errno;
    close(fd);
    unlink(w->temp);
    w->temp[0] = 0;
    errno = why;
}

// The temporary file as the target was: the same owner and group (where
// this process may set them) and the same mode, narrowed by the limit.
static int take_over_target(int fd, const struct stat& target, mode_t mode) {
    struct stat made;
    if (fstat(fd, &made) != 0) return 0;
    if (made.st_uid != target.st_uid || made.st_gid != target.st_gid) {
        uid_t uid = made.st_uid == target.st_uid ? static_cast<uid_t>(-1) : target.st_uid;
        gid_t gid = made.st_gid == target.st_gid ? static_cast<gid_t>(-1) : target.st_gid;
        if (fchown(fd, uid, gid) != 0) return 0;
    }
    // After the owner, since a change of owner clears the set-id bits.
    return fchmod(fd, mode) == 0;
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
        mode = (mode & ~static_cast<mode_t>(070)) | (mode & ((mode & 07) << 3));
    }
    if (mode != (made.st_mode & 0777)) fchmod(fd, mode);
}

// A name that does not exist yet: a temporary file beside it, renamed to
// it at the end.
static int open_for_new_target(HostWrite* w) {
    mode_t mode = w->mode_limit >= 0 ? static_cast<mode_t>(w->mode_limit) : 0666;
    int fd = create_temp(w, mode);
    if (fd < 0) return host_write_cannot_create;
    make_like(fd);
    return open_stream(w, fd);
}

static int open_for_existing_target(HostWrite* w, const struct stat& st) {
    if (S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return host_write_is_directory;
    }
    if (S_ISCHR(st.st_mode)) {
        // A device has no content to keep and cannot be replaced.
        int fd = open(w->target, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return errno == EACCES ? host_write_protected : host_write_cannot_create;
        w->in_place = 1;
        return open_stream(w, fd);
    }
    if (!S_ISREG(st.st_mode)) {
        errno = ENXIO;
        return host_write_special;
    }
    // The target's own protection decides: a file this user may not open
    // for writing is not replaced either.
    int fd = open(w->target, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return host_write_protected;
    struct stat opened;
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        close(fd);
        errno = ENXIO;
        return host_write_special;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    mode_t mode = opened.st_mode & 07777;
    if (w->mode_limit >= 0) mode &= static_cast<mode_t>(w->mode_limit);
    int temp = create_temp(w, 0600);
    if (temp >= 0) {
        if (take_over_target(temp, opened, mode)) {
            close(fd);
            return open_stream(w, temp);
        }
        drop_temp(w, temp);
    }
    // No temporary file that could stand in for the target: the target
    // itself, from its start; what is left of the old text beyond the new
    // goes at the end.
    if (w->mode_limit >= 0 && mode != (opened.st_mode & 07777)) fchmod(fd, mode);
    w->in_place = 1;
    return open_stream(w, fd);
}

static int open_new_file(HostWrite* w, const char* path) {
    if (strlen(path) + 1 > host_path_bytes) {
        errno = ENAMETOOLONG;
        return host_write_cannot_create;
    }
    strcpy(w->target, path);
    mode_t mode = w->mode_limit >= 0 ? static_cast<mode_t>(w->mode_limit) : 0666;
    int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0) return errno == EEXIST ? host_write_exists : host_write_cannot_create;
    make_like(fd);
    return open_stream(w, fd);
}

int host_write_open(HostWrite* w, const char* path, int how, const char* like) {
    w->stream = nullptr;
    w->target[0] = 0;
    w->temp[0] = 0;
    w->how = how;
    w->in_place = 0;
    w->mode_limit = -1;
    if (!host_folder_keeps(path)) {
        errno = EACCES;
        return host_write_cannot_create;
    }
    like_given = like && stat(like, &like_file) == 0;
    if (like_given) w->mode_limit = static_cast<int>(like_file.st_mode & 0777);
    struct stat st;
    if (how == host_new_file) return open_new_file(w, path);
    if (true_name(path, w->target) != 0) return host_write_cannot_create;
    if (stat(w->target, &st) == 0) return open_for_existing_target(w, st);
    if (errno != ENOENT) return host_write_cannot_create;
    return open_for_new_target(w);
}

// The folder's entry of a renamed or new file is on the disk too.
static void sync_folder(const char* path) {
    char folder[host_path_bytes];
    const char* slash = strrchr(path, '/');
    if (slash) {
        size_t n = slash == path ? 1 : static_cast<size_t>(slash - path);
        memcpy(folder, path, n);
        folder[n] = 0;
    } else {
        strcpy(folder, ".");
    }
    int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

int host_write_close(HostWrite* w, int keep) {
    FILE* file = w->stream;
    w->stream = nullptr;
    int fd = fileno(file);
    int written = fflush(file) == 0 && !ferror(file);
    struct stat st;
    int regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (written && keep && regular) {
        if (w->in_place) written = ftruncate(fd, ftello(file)) == 0;
        if (written) written = fsync(fd) == 0;
    }
    written &= fclose(file) == 0;
    int placed = written && keep;
    if (w->in_place) return placed;
    const char* made = w->how == host_new_file ? w->target : w->temp;
    if (placed && w->how == host_replace) placed = rename(w->temp, w->target) == 0;
    if (!placed) {
        int why = errno;
        unlink(made);
        errno = why;
    } else {
        sync_folder(w->target);
    }
    w->temp[0] = 0;
    return placed;
}
