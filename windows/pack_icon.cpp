// Packs PNG pictures into a Windows icon file, each picture one size of the
// icon as Windows Vista and later read them:
//
//   pack_icon OUT.ico IN.png...
//
// Run at build time by the Windows build on the sizes of the program's icon
// that packaging/make_icon draws from the example set.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

static void put16(std::vector<uint8_t>& out, unsigned v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
static void put32(std::vector<uint8_t>& out, unsigned v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
static unsigned big_endian32(const uint8_t* p) {
    return unsigned(p[0]) << 24 | unsigned(p[1]) << 16 | unsigned(p[2]) << 8 | p[3];
}

static int read_file(const char* path, std::vector<uint8_t>* out) {
    FILE* in = fopen(path, "rb");
    if (!in) return 0;
    uint8_t block[65536];
    size_t got;
    while ((got = fread(block, 1, sizeof block, in)) > 0)
        out->insert(out->end(), block, block + got);
    int failed = ferror(in);
    fclose(in);
    return !failed;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: pack_icon OUT.ico IN.png...\n");
        return 2;
    }
    static const uint8_t png_signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    int count = argc - 2;
    std::vector<std::vector<uint8_t>> pictures(static_cast<size_t>(count));
    std::vector<uint8_t> file;
    put16(file, 0);
    put16(file, 1);  // an icon
    put16(file, unsigned(count));
    unsigned offset = 6 + 16 * unsigned(count);
    for (int i = 0; i < count; i++) {
        std::vector<uint8_t>& png = pictures[size_t(i)];
        // The signature, then the IHDR chunk with the width and the height.
        if (!read_file(argv[i + 2], &png) || png.size() < 24 ||
            !std::equal(png_signature, png_signature + 8, png.begin())) {
            fprintf(stderr, "pack_icon: %s is no PNG picture\n", argv[i + 2]);
            return 1;
        }
        unsigned width = big_endian32(&png[16]), height = big_endian32(&png[20]);
        if (width == 0 || width > 256 || height == 0 || height > 256) {
            fprintf(stderr, "pack_icon: %s is %u x %u, not 1 to 256 a side\n", argv[i + 2], width,
                    height);
            return 1;
        }
        // 0 stands for 256.
        file.push_back(uint8_t(width & 0xFF));
        file.push_back(uint8_t(height & 0xFF));
        file.push_back(0);  // not a palette picture
        file.push_back(0);
        put16(file, 1);
        put16(file, 32);
        put32(file, unsigned(png.size()));
        put32(file, offset);
        offset += unsigned(png.size());
    }
    for (const auto& png : pictures) file.insert(file.end(), png.begin(), png.end());
    FILE* out = fopen(argv[1], "wb");
    bool written = out && fwrite(file.data(), 1, file.size(), out) == file.size();
    if (out) written &= fclose(out) == 0;
    if (!written) {
        fprintf(stderr, "pack_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
