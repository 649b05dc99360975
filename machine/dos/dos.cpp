// The DOS services on the host: files under Shift_JIS names through the host
// file layer, DOS text streams, far memory from a fixed conventional memory,
// and the program's end.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "formats/sjis.h"
#include "machine/dos/block_list.h"
#include "machine/dos/dos_names.h"
#include "machine/dos/host_files.h"
#include "machine/dos/text_stream.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/model.h"

enum { dos_write_count = 4 };

// The ways of writing, the outcomes of an open and the longest name are the
// host layer's own.
static_assert(int(dos_replace) == int(host_replace) && int(dos_new_file) == int(host_new_file) &&
                  int(dos_backup) == int(host_backup) &&
                  int(dos_backed_up) == int(host_backed_up) &&
                  int(dos_private) == int(host_private),
              "ways of writing");
static_assert(int(dos_path_bytes) == int(host_path_bytes) &&
                  int(dos_write_in_place_only) == int(host_write_in_place_only) &&
                  int(dos_write_exists) == int(host_write_exists),
              "outcomes and names");

// A Shift_JIS name as the host's file system knows it: UTF-8 with "/". A
// name that holds a byte of no Shift_JIS character has no host form.
int dos_host_name(const char* name, char* out) {
    if (sjis_to_utf8(name, out, host_path_bytes) < 0) {
        errno = EILSEQ;
        return -1;
    }
    // A Windows path written out in full ("\\?\C:\...") is taken as it is.
    if (strncmp(out, "\\\\?\\", 4) == 0) return 0;
    for (char* p = out; *p; p++) {
        if (*p == '\\') *p = '/';
    }
    return 0;
}

FILE* dos_fopen(const char* name, const char* mode) {
    char path[host_path_bytes];
    if (strcmp(mode, "r") != 0 && strcmp(mode, "rb") != 0) {
        errno = EINVAL;
        return nullptr;
    }
    if (dos_host_name(name, path) < 0) return nullptr;
    FILE* raw = host_open_read(path);
    if (!raw || mode[1] == 'b') return raw;
    FILE* stream = text_stream(raw, 0);
    if (!stream) fclose(raw);
    return stream;
}

int dos_file_kind(const char* name) {
    char path[host_path_bytes];
    if (dos_host_name(name, path) < 0) return dos_no_file;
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

int dos_remove(const char* name) {
    char path[host_path_bytes];
    if (dos_host_name(name, path) < 0) return -1;
    return host_remove(path);
}

int dos_file_protected(const char* name) {
    char path[host_path_bytes];
    return dos_host_name(name, path) == 0 && host_file_protected(path);
}

long long dos_file_bytes(const char* name) {
    char path[host_path_bytes];
    return dos_host_name(name, path) == 0 ? host_file_bytes(path) : -1;
}

const char* dos_error_text(int error) {
    return host_error_text(error);
}

long long dos_file_modified(const char* name) {
    char path[host_path_bytes];
    return dos_host_name(name, path) == 0 ? host_file_modified(path) : -1;
}

int dos_file_time(const char* name, char* when) {
    char path[host_path_bytes];
    return dos_host_name(name, path) == 0 && host_file_time(path, when, dos_when_bytes);
}

int dos_file_time_like(const char* name, const char* like) {
    char path[host_path_bytes], like_path[host_path_bytes];
    if (dos_host_name(name, path) != 0 || dos_host_name(like, like_path) != 0) return 0;
    long long ns = host_file_modified(like_path);
    return ns >= 0 && host_file_set_modified(path, ns);
}

void dos_stored_name(const char* name, char* out, int size) {
    snprintf(out, static_cast<size_t>(size), "%s", name);
    // A path of the "\\?\" form is taken as it is written. A blank or a
    // dot is never the second byte of a two-byte character.
    if (!host_strips_trailing_dots() || strncmp(name, "\\\\?\\", 4) == 0) return;
    int length = static_cast<int>(strlen(out));
    int last = 0;
    for (int i = 0; i < length; i++) {
        if (out[i] == '\\' || out[i] == '/') last = i + 1;
    }
    int kept = length;
    while (kept > last && (out[kept - 1] == '.' || out[kept - 1] == ' ')) kept--;
    // "." and ".." are folders, not names to shorten.
    if (kept > last) out[kept] = 0;
}

// The files being written whole, each with the stream the program writes.
struct DosWrite {
    HostWrite host;
    FILE* stream;  // host.stream, or a text stream over it
    int in_use;
};
static DosWrite dos_writes[dos_write_count];

int dos_write_open(const char* name, const char* mode, int how, const char* like, FILE** stream,
                   long long size) {
    *stream = nullptr;
    char path[host_path_bytes], like_path[host_path_bytes];
    if (dos_host_name(name, path) < 0) return dos_write_bad_name;
    if (like && dos_host_name(like, like_path) < 0) like = nullptr;
    DosWrite* w = nullptr;
    for (DosWrite& free_write : dos_writes) {
        if (!free_write.in_use) {
            w = &free_write;
            break;
        }
    }
    if (!w) {
        errno = EMFILE;
        return dos_write_cannot_create;
    }
    int outcome = host_write_open(&w->host, path, how, like ? like_path : nullptr, size);
    if (outcome != host_write_opened) return outcome;
    w->stream = w->host.stream;
    if (strcmp(mode, "wb") != 0) {
        w->stream = text_stream(w->host.stream, 1);
        if (!w->stream) {
            host_write_close(&w->host, 0);
            return dos_write_cannot_create;
        }
    }
    w->in_use = 1;
    *stream = w->stream;
    return dos_write_opened;
}

int dos_write_in_place(FILE* stream) {
    for (const DosWrite& w : dos_writes) {
        if (w.in_use && w.stream == stream) {
            return w.host.in_place && host_file_kind(w.host.target) == host_regular_file;
        }
    }
    return 0;
}

int dos_write_close(FILE* stream, int keep) {
    for (DosWrite& w : dos_writes) {
        if (!w.in_use || w.stream != stream) continue;
        w.in_use = 0;
        int written = 1;
        if (stream != w.host.stream) written = fclose(stream) == 0;
        return host_write_close(&w.host, keep && written);
    }
    return 0;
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
    recovery_store_end();
    status = host->finish(status);
    fflush(stdout);
    fflush(stderr);
    std::exit(status);
}
