// A library that the end-to-end scripts load into the program (LD_PRELOAD)
// to make chosen calls fail on chosen files, as a failing disk or an odd
// file system would: what no file system at hand shows. FAILING_CALLS lists
// the failures, one word each, separated by blanks:
//
//   CALL:PATH:ERROR    e.g. fsync:shared:EIO fchmod:*/ZIRED-*:ENOSYS
//
// CALL is fsync, fdatasync, fallocate, posix_fallocate, fchmod, fchown,
// ftruncate or close (fclose counts as close); PATH is matched against the
// whole path of the descriptor's file, or its end after a "/", and may hold
// the wildcards of a shell; ERROR is the errno name the call then fails
// with, without doing anything.
#include <dlfcn.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

enum { failure_limit = 16, word_bytes = 512 };

struct Failure {
    char call[32];
    char path[word_bytes];
    int error;
};
Failure failures[failure_limit];
int failure_count = -1;

struct ErrorName {
    const char* name;
    int error;
};
const ErrorName error_names[] = {
    {"EIO", EIO},       {"EINVAL", EINVAL}, {"ENOTSUP", ENOTSUP}, {"EOPNOTSUPP", EOPNOTSUPP},
    {"EPERM", EPERM},   {"ENOSYS", ENOSYS}, {"ENOSPC", ENOSPC},   {"EDQUOT", EDQUOT},
    {"EACCES", EACCES}, {"EROFS", EROFS},
};

void read_failures() {
    failure_count = 0;
    const char* list = getenv("FAILING_CALLS");
    if (!list) return;
    char word[word_bytes];
    while (failure_count < failure_limit && sscanf(list, " %511s", word) == 1) {
        list = strstr(list, word) + strlen(word);
        char* first = strchr(word, ':');
        char* last = strrchr(word, ':');
        if (!first || first == last) continue;
        *first = *last = 0;
        Failure& f = failures[failure_count];
        f.error = 0;
        for (const ErrorName& e : error_names) {
            if (strcmp(e.name, last + 1) == 0) f.error = e.error;
        }
        if (!f.error) continue;
        snprintf(f.call, sizeof f.call, "%.31s", word);
        snprintf(f.path, sizeof f.path, "%s", first + 1);
        failure_count++;
    }
}

int path_matches(const char* pattern, const char* path) {
    if (fnmatch(pattern, path, 0) == 0) return 1;
    for (const char* p = path; *p; p++) {
        if (*p == '/' && fnmatch(pattern, p + 1, 0) == 0) return 1;
    }
    return 0;
}

// The errno that call on fd is to fail with, or 0.
int failure_of(const char* call, int fd) {
    if (failure_count < 0) read_failures();
    if (failure_count == 0) return 0;
    char link[64], path[word_bytes];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) return 0;
    path[n] = 0;
    for (int i = 0; i < failure_count; i++) {
        if (strcmp(failures[i].call, call) == 0 && path_matches(failures[i].path, path)) {
            return failures[i].error;
        }
    }
    return 0;
}

template <typename Call>
Call next(const char* name) {
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

}  // namespace

#define FAIL_IF_ASKED(call, fd)           \
    do {                                  \
        int error = failure_of(call, fd); \
        if (error) {                      \
            errno = error;                \
            return -1;                    \
        }                                 \
    } while (0)

extern "C" {

int fsync(int fd) {
    FAIL_IF_ASKED("fsync", fd);
    return next<int (*)(int)>("fsync")(fd);
}

int fdatasync(int fd) {
    FAIL_IF_ASKED("fdatasync", fd);
    return next<int (*)(int)>("fdatasync")(fd);
}

int fallocate(int fd, int mode, off_t at, off_t length) {
    FAIL_IF_ASKED("fallocate", fd);
    return next<int (*)(int, int, off_t, off_t)>("fallocate")(fd, mode, at, length);
}

int fallocate64(int fd, int mode, off_t at, off_t length) {
    return fallocate(fd, mode, at, length);
}

int posix_fallocate(int fd, off_t at, off_t length) {
    if (int error = failure_of("posix_fallocate", fd)) return error;
    return next<int (*)(int, off_t, off_t)>("posix_fallocate")(fd, at, length);
}

int posix_fallocate64(int fd, off_t at, off_t length) {
    return posix_fallocate(fd, at, length);
}

int fchmod(int fd, mode_t mode) {
    FAIL_IF_ASKED("fchmod", fd);
    return next<int (*)(int, mode_t)>("fchmod")(fd, mode);
}

int fchown(int fd, uid_t owner, gid_t group) {
    FAIL_IF_ASKED("fchown", fd);
    return next<int (*)(int, uid_t, gid_t)>("fchown")(fd, owner, group);
}

int ftruncate(int fd, off_t length) {
    FAIL_IF_ASKED("ftruncate", fd);
    return next<int (*)(int, off_t)>("ftruncate")(fd, length);
}

int ftruncate64(int fd, off_t length) {
    return ftruncate(fd, length);
}

// A close that fails has still let go of the descriptor, as the system's does.
int close(int fd) {
    int error = failure_of("close", fd);
    int closed = next<int (*)(int)>("close")(fd);
    if (!error) return closed;
    errno = error;
    return -1;
}

int fclose(FILE* stream) {
    int error = failure_of("close", fileno(stream));
    int closed = next<int (*)(FILE*)>("fclose")(stream);
    if (!error) return closed;
    errno = error;
    return EOF;
}

}  // extern "C"
