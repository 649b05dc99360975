// The one folder whose files a host keeps (host_keep_folder in host_files.h).
// Names are compared as text, with "." and ".." taken out: the folder a
// host keeps holds no links.
#include <cstring>

#include "machine/dos/host_files.h"

// Empty while every folder is kept; the state folder is kept beside it.
static char kept_folder[host_path_bytes];
static char kept_state_folder[host_path_bytes];

// path as an absolute name with no ".", ".." or empty parts ("/a/b", or ""
// for the root), a relative path taken from the folder base; 0 when it does
// not fit.
static int absolute_name(const char* base, const char* path, char* out, size_t size) {
    size_t n = 0;
    const char* parts[] = {path[0] == '/' ? "" : base, path};
    for (const char* p : parts) {
        while (*p) {
            while (*p == '/') p++;
            const char* end = p;
            while (*end && *end != '/') end++;
            size_t length = static_cast<size_t>(end - p);
            if (length == 2 && p[0] == '.' && p[1] == '.') {
                while (n > 0 && out[n - 1] != '/') n--;
                if (n > 0) n--;
            } else if (length > 0 && !(length == 1 && p[0] == '.')) {
                if (n + 1 + length + 1 > size) return 0;
                out[n++] = '/';
                memcpy(out + n, p, length);
                n += length;
            }
            p = end;
        }
    }
    out[n] = 0;
    return 1;
}

void host_keep_folder(const char* folder, const char* state_folder) {
    if (!folder || !absolute_name("", folder, kept_folder, sizeof kept_folder)) kept_folder[0] = 0;
    if (!state_folder ||
        !absolute_name("", state_folder, kept_state_folder, sizeof kept_state_folder)) {
        kept_state_folder[0] = 0;
    }
}

// 1 when path names a file right inside folder (absolute, not empty).
static int file_of(const char* folder, const char* path) {
    if (!folder[0]) return 0;
    char name[2 * host_path_bytes];
    if (!absolute_name(kept_folder, path, name, sizeof name)) return 0;
    const char* last = strrchr(name, '/');
    size_t folder_length = last ? static_cast<size_t>(last - name) : 0;
    return last && last[1] && folder_length == strlen(folder) &&
           memcmp(name, folder, folder_length) == 0;
}

int host_folder_keeps(const char* path) {
    if (!kept_folder[0]) return 1;
    return file_of(kept_folder, path) || file_of(kept_state_folder, path);
}
