// The program's icon, drawn at build time from our own example art: one
// character of a pattern file, its colour 0 clear, widened (or narrowed) to
// SIZE x SIZE dots by the nearest dot, as an RGBA PNG, or as the source of
// the window's icon (hosts/window/window_icon.h).
//
//   make_icon FILE.ptn SLOT SIZE OUT.png|OUT.cpp
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "editor/pattern_store.h"
#include "files/pattern_text.h"

// Returns 0 when the file is complete and 1 on any failure. The rows lie top first in rgba, size *
// 4 bytes each with no padding between them.
static int write_rgba_png(const char* path, const std::vector<png_byte>& rgba, int size) {
    FILE* out = fopen(path, "wb");
    if (!out) return 1;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports an error by jumping back to this setjmp, so a failure in any png call below
    // ends in this branch, which frees both structs and closes the file. A null info also covers a
    // null png, and is tested first so that png_jmpbuf never gets a null pointer.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        fclose(out);
        return 1;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < size; y++) png_write_row(png, &rgba[static_cast<size_t>(y) * size * 4]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only here, so a failing close counts as a failed write.
    return fclose(out) == 0 ? 0 : 1;
}

// The dots as a table of the window host.
static int write_icon_source(const char* path, const std::vector<png_byte>& rgba, int size) {
    FILE* out = fopen(path, "w");
    if (!out) return 1;
    fprintf(out, "// Drawn by make_icon from a character of the example set.\n");
    fprintf(out, "#include \"hosts/window/window_icon.h\"\n\n");
    fprintf(out, "const int window_icon_side = %d;\n", size);
    fprintf(out, "const unsigned char window_icon_rgba[%zu] = {", rgba.size());
    for (size_t i = 0; i < rgba.size(); i++) {
        // Sixteen values a line are four dots; C++ allows the comma after the last one.
        fprintf(out, "%s%d,", i % 16 == 0 ? "\n    " : " ", rgba[i]);
    }
    fprintf(out, "\n};\n");
    return fclose(out) == 0 ? 0 : 1;
}

// The length test keeps text + n - m from pointing before the start of a short text. Case counts,
// so ".CPP" does not match ".cpp".
static int ends_with(const char* text, const char* end) {
    size_t n = strlen(text), m = strlen(end);
    return n >= m && strcmp(text + n - m, end) == 0;
}

// Exits with 2 for bad arguments and 1 for a file that cannot be read or written.
int main(int argc, char** argv) {
    if (argc != 5) {
        fprintf(stderr, "usage: make_icon FILE.ptn SLOT SIZE OUT.png|OUT.cpp\n");
        return 2;
    }
    int slot = atoi(argv[2]), size = atoi(argv[3]);
    if (slot < 0 || slot >= file_char_count || size < 1 || size > 1024) {
        fprintf(stderr, "make_icon: slot 0 to %d and a size of 1 to 1024\n", file_char_count - 1);
        return 2;
    }
    // Must come before the loop, which takes its colours from pattern_set.
    if (!read_pattern_file(argv[1], read_palette_and_images)) {
        fprintf(stderr, "make_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<png_byte> rgba(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; y++) {
        for (int x = 0; x < size; x++) {
            // Multiplying before the integer division keeps the fraction: if char_side is 16 and
            // size 32, x = 31 gives 496 / 32 = 15. The result stays below char_side because x
            // stays below size.
            int dot = char_dot(slot, x * char_side / size, y * char_side / size);
            png_byte* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
            // Times 17 spreads levels 0 to 15 over a whole byte: 8 becomes 136 and 15 becomes 255.
            for (int c = 0; c < 3; c++)
                p[c] = static_cast<png_byte>(pattern_set.palette[dot][c] * 17);
            // Colour 0 keeps its palette colour in the first three bytes; only its alpha makes it
            // clear.
            p[3] = dot == 0 ? 0 : 255;
        }
    }
    // Any name that does not end in ".cpp" gets a PNG.
    int written = ends_with(argv[4], ".cpp") ? write_icon_source(argv[4], rgba, size)
                                             : write_rgba_png(argv[4], rgba, size);
    if (written != 0) {
        fprintf(stderr, "make_icon: cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}
