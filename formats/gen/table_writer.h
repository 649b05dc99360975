// Writes the generated sources: plain array initialisers of hex numbers, so
// that the tables compile quickly. Used by the build-time generators.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

inline FILE* open_table_source(const char* path, const char* generator) {
    FILE* file = std::fopen(path, "w");
    if (!file) {
        std::perror(path);
        std::exit(1);
    }
    std::fprintf(file,
                 "// Generated at build time by %s; do not edit.\n"
                 "#include \"formats/gen/tables.h\"\n",
                 generator);
    return file;
}

inline void close_table_source(FILE* file, const char* path) {
    if (std::ferror(file) || std::fclose(file) != 0) {
        std::fprintf(stderr, "%s: cannot write\n", path);
        std::remove(path);
        std::exit(1);
    }
}

// `declaration` is what stands before " = {", e.g. "const uint8_t name[]".
template <typename T>
void write_array(FILE* file, const char* declaration, const std::vector<T>& values, int per_line) {
    const int digits = static_cast<int>(sizeof(T)) * 2;
    std::fprintf(file, "\n%s = {", declaration);
    for (size_t i = 0; i < values.size(); i++) {
        if (i % per_line == 0) std::fputs("\n", file);
        std::fprintf(file, "0x%0*X,", digits, static_cast<unsigned>(values[i]));
    }
    std::fputs("\n};\n", file);
}
