// What the fuzz targets share: a directory of their own for the files they
// write, and the check that stops a run when a property does not hold.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

// A failed property is a crash for the fuzzer, with the reason on stderr.
#define FUZZ_CHECK(condition)                                                             \
    do {                                                                                  \
        if (!(condition)) {                                                               \
            fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            abort();                                                                      \
        }                                                                                 \
    } while (0)

// A directory of this process under the system's temporary one, made at the
// first call and removed when the process ends.
inline const std::string& work_dir() {
    static std::string dir;
    if (dir.empty()) {
        const char* base = getenv("TMPDIR");
        std::string name = std::string(base && *base ? base : "/tmp") + "/zired-fuzz-XXXXXX";
        if (!mkdtemp(&name[0])) abort();
        dir = name;
        atexit([] {
            std::string command = "rm -rf '" + dir + "'";
            if (system(command.c_str()) != 0) fprintf(stderr, "cannot remove %s\n", dir.c_str());
        });
    }
    return dir;
}

inline std::string work_file(const char* name) {
    return work_dir() + "/" + name;
}

inline void write_bytes(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) abort();
    if (size && fwrite(data, 1, size, f) != size) abort();
    if (fclose(f) != 0) abort();
}

inline long file_size(const std::string& path) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return -1;
    fseek(f, 0, SEEK_END);
    long size = ftell(f);
    fclose(f);
    return size;
}

}  // namespace fuzz
