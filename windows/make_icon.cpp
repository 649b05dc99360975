// Draws the Windows program's icon from a character of a pattern file:
//
//   make_icon FILE.ptn SLOT OUT.ico
//
// The icon holds the character at 16, 32, 48, 64 and 128 dots, each dot a
// square of whole screen pixels where the size allows (nearest dot
// otherwise), in the file's palette with colour 0 transparent. Run at build
// time by the Windows build.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "editor/pattern_store.h"
#include "files/pattern_file.h"

static const int icon_sizes[] = {16, 32, 48, 64, 128};

static void put16(std::vector<uint8_t>& out, unsigned v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
static void put32(std::vector<uint8_t>& out, unsigned v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// One image of the icon: a 32-bit bottom-up bitmap of twice the height (the
// colour rows, then the rows of the mask), as icon files hold them.
static std::vector<uint8_t> icon_image(int slot, int size) {
    std::vector<uint8_t> out;
    put32(out, 40);
    put32(out, unsigned(size));
    put32(out, unsigned(size * 2));
    put16(out, 1);
    put16(out, 32);
    for (int i = 0; i < 6; i++) put32(out, 0);
    int mask_row_bytes = (size + 31) / 32 * 4;
    std::vector<uint8_t> mask(size_t(mask_row_bytes) * size, 0);
    for (int row = size - 1; row >= 0; row--) {
        for (int column = 0; column < size; column++) {
            int color = char_dot(slot, column * char_side / size, row * char_side / size);
            const int16_t* level = pattern_set.palette[color];
            // A 4-bit level widened by repeating its nibble: 7 is 0x77.
            out.push_back(uint8_t(level[2] * 17));
            out.push_back(uint8_t(level[1] * 17));
            out.push_back(uint8_t(level[0] * 17));
            out.push_back(color == 0 ? 0 : 255);
            if (color == 0) {
                mask[size_t(size - 1 - row) * mask_row_bytes + column / 8] |=
                    uint8_t(0x80 >> (column % 8));
            }
        }
    }
    out.insert(out.end(), mask.begin(), mask.end());
    return out;
}

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: make_icon FILE.ptn SLOT OUT.ico\n");
        return 2;
    }
    int slot = atoi(argv[2]);
    if (slot < 0 || slot >= file_char_count ||
        !read_pattern_file(argv[1], read_palette_and_images)) {
        fprintf(stderr, "make_icon: cannot take character %s of %s\n", argv[2], argv[1]);
        return 1;
    }
    const int count = sizeof icon_sizes / sizeof icon_sizes[0];
    std::vector<std::vector<uint8_t>> images;
    for (int size : icon_sizes) images.push_back(icon_image(slot, size));
    std::vector<uint8_t> file;
    put16(file, 0);
    put16(file, 1);  // an icon
    put16(file, count);
    unsigned offset = 6 + 16 * count;
    for (int i = 0; i < count; i++) {
        file.push_back(uint8_t(icon_sizes[i]));
        file.push_back(uint8_t(icon_sizes[i]));
        file.push_back(0);
        file.push_back(0);
        put16(file, 1);
        put16(file, 32);
        put32(file, unsigned(images[i].size()));
        put32(file, offset);
        offset += unsigned(images[i].size());
    }
    for (const auto& image : images) file.insert(file.end(), image.begin(), image.end());
    FILE* out = fopen(argv[3], "wb");
    bool written = out && fwrite(file.data(), 1, file.size(), out) == file.size();
    if (out) written &= fclose(out) == 0;
    if (!written) {
        fprintf(stderr, "make_icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
