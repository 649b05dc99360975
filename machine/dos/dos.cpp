// The DOS services on a POSIX host: files under Shift_JIS names, DOS text
// streams, far memory from a fixed conventional memory, and the program's end.
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "formats/sjis.h"
#include "machine/dos/block_list.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/model.h"

enum { host_name_size = 1024, text_stream_count = 8, link_hop_limit = 32 };

// A Shift_JIS name as the host's file system knows it: UTF-8 with "/".
static int host_name(const char* name, char* out) {
    if (sjis_to_utf8(name, out, host_name_size) < 0) return -1;
    for (char* p = out; *p; p++) {
        if (*p == '\\') *p = '/';
    }
    return 0;
}

// DOS text streams: CR is dropped and Ctrl-Z ends the text on reading; LF is
// written as CR LF.
struct TextStream {
    FILE* raw;
    int ended;
    int in_use;
};
static TextStream text_streams[text_stream_count];

static ssize_t text_read(void* cookie, char* buffer, size_t size) {
    TextStream* s = static_cast<TextStream*>(cookie);
    size_t produced = 0;
    while (produced == 0 && !s->ended) {
        char raw[512];
        size_t want = size < sizeof raw ? size : sizeof raw;
        size_t got = fread(raw, 1, want, s->raw);
        if (got == 0) return ferror(s->raw) ? -1 : 0;
        for (size_t i = 0; i < got; i++) {
            if (raw[i] == 0x1A) {
                s->ended = 1;
                break;
            }
            if (raw[i] != '\r') buffer[produced++] = raw[i];
        }
    }
    return static_cast<ssize_t>(produced);
}

static ssize_t text_write(void* cookie, const char* buffer, size_t size) {
    TextStream* s = static_cast<TextStream*>(cookie);
    for (size_t i = 0; i < size; i++) {
        if (buffer[i] == '\n' && fputc('\r', s->raw) == EOF) return -1;
        if (fputc(buffer[i], s->raw) == EOF) return -1;
    }
    return static_cast<ssize_t>(size);
}

static int text_close(void* cookie) {
    TextStream* s = static_cast<TextStream*>(cookie);
    int failed = fflush(s->raw) != 0 || ferror(s->raw);
    failed |= fclose(s->raw) != 0;
    s->in_use = 0;
    return failed ? -1 : 0;
}

FILE* dos_fopen(const char* name, const char* mode) {
    char path[host_name_size];
    if (host_name(name, path) < 0) {
        errno = ENOENT;
        return nullptr;
    }
    int text_mode = strchr(mode, 'b') == nullptr;
    char raw_mode[5] = {mode[0], 'b', 0, 0, 0};
    int at = 2;
    if (strchr(mode, '+')) raw_mode[at++] = '+';
    // "x": create a new file only, failing when the name is taken.
    if (strchr(mode, 'x')) raw_mode[at++] = 'x';
    FILE* raw = fopen(path, raw_mode);
    if (!raw || !text_mode) return raw;
    for (TextStream& s : text_streams) {
        if (s.in_use) continue;
        s = TextStream{raw, 0, 1};
        cookie_io_functions_t functions = {text_read, text_write, nullptr, text_close};
        FILE* stream = fopencookie(&s, mode[0] == 'r' ? "r" : "w", functions);
        if (stream) return stream;
        s.in_use = 0;
        break;
    }
    fclose(raw);
    errno = EMFILE;
    return nullptr;
}

int dos_file_kind(const char* name) {
    char path[host_name_size];
    struct stat st;
    if (host_name(name, path) < 0 || stat(path, &st) != 0) return dos_no_file;
    if (S_ISREG(st.st_mode)) return dos_regular_file;
    if (S_ISDIR(st.st_mode)) return dos_directory;
    return dos_device;
}

int dos_rename(const char* from, const char* to) {
    char a[host_name_size], b[host_name_size];
    if (host_name(from, a) < 0 || host_name(to, b) < 0) return -1;
    return rename(a, b) == 0 ? 0 : -1;
}

int dos_remove(const char* name) {
    char path[host_name_size];
    if (host_name(name, path) < 0) return -1;
    return remove(path) == 0 ? 0 : -1;
}

int dos_true_name(const char* name, char* out, int out_size) {
    char path[host_name_size];
    if (host_name(name, path) < 0) return -1;
    int hops = 0;
    for (;;) {
        struct stat st;
        if (lstat(path, &st) != 0 || !S_ISLNK(st.st_mode)) break;
        if (++hops > link_hop_limit) return -1;
        char target[host_name_size];
        ssize_t n = readlink(path, target, sizeof target - 1);
        if (n < 0) return -1;
        target[n] = 0;
        // A relative link is taken from the directory that holds it.
        char* slash = strrchr(path, '/');
        size_t keep = target[0] == '/' || !slash ? 0 : static_cast<size_t>(slash - path + 1);
        if (keep + static_cast<size_t>(n) + 1 > sizeof path) return -1;
        memcpy(path + keep, target, static_cast<size_t>(n) + 1);
    }
    if (hops == 0) {
        // Not a link: the name as it was given, separators and all.
        if (static_cast<int>(strlen(name)) + 1 > out_size) return -1;
        memcpy(out, name, strlen(name) + 1);
        return 0;
    }
    return utf8_to_sjis(path, out, out_size) < 0 ? -1 : 0;
}

int dos_copy_file_mode(const char* from, const char* to) {
    char a[host_name_size], b[host_name_size];
    struct stat st;
    if (host_name(from, a) < 0 || host_name(to, b) < 0 || stat(a, &st) != 0) return -1;
    return chmod(b, st.st_mode & 07777) == 0 ? 0 : -1;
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
