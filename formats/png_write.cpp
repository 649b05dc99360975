// Screenshots as PNG, through libpng.
#include "formats/png_write.h"

#include <png.h>

#include <cstdio>

// Checks the size, opens the file and sends the picture through libpng row by row, repacking each
// 32-bit pixel into three bytes. The static row buffer is shared by all calls, so they must not
// overlap, and its size sets the widest picture accepted.
enum { widest_row = 640 * 4 };

int write_png(const char* path, const uint32_t* rgba, int width, int height) {
    if (width <= 0 || width > widest_row || height <= 0) return -1;
    FILE* file = fopen(path, "wb");
    if (!file) return -1;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports an error by jumping back here, so a failed call further down also ends in
    // this cleanup and -1.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        fclose(file);
        return -1;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    static png_byte row[widest_row * 3];
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            uint32_t p = rgba[y * width + x];
            // The alpha byte is dropped: 0x80123456 becomes 12 34 56.
            row[3 * x] = static_cast<png_byte>(p >> 16);
            row[3 * x + 1] = static_cast<png_byte>(p >> 8);
            row[3 * x + 2] = static_cast<png_byte>(p);
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes the last buffered bytes, so a full disk may show only here.
    return fclose(file) == 0 ? 0 : -1;
}
