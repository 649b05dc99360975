// Writes a test picture with our MAG encoder, for the end-to-end scripts:
//
//   make_mag FILE.mag KIND
//
// KIND is one of the pictures below. Each has a palette of its own that no
// pattern file uses, so that a script can tell whose colours are shown.
#include <cstdio>
#include <cstring>
#include <vector>

#include "formats/mag_codec.h"

namespace {

const int width = 640, height = 400;

// The splash: 16 upright bands of 40 dots, colour 0 (black) at the left.
int splash_dot(int x, int) {
    return x / 40;
}
void splash_levels(uint8_t levels[16][3]) {
    for (int i = 0; i < 16; i++) {
        levels[i][0] = uint8_t(i);
        levels[i][1] = uint8_t(i * 2 % 16);
        levels[i][2] = uint8_t(i / 3);
    }
}

// The box (x1, y1)-(x2, y2), corners included.
bool on_frame(int x, int y, int x1, int y1, int x2, int y2) {
    bool inside = x >= x1 && x <= x2 && y >= y1 && y <= y2;
    return inside && (x == x1 || x == x2 || y == y1 || y == y2);
}

// The editor's background: the frames and grid lines of the editor screen
// in colour 15 on a diagonal weave of colours 1 and 9, since the picture
// carries them in place of the editor.
int background_dot(int x, int y) {
    bool canvas = x >= 32 && x <= 352 && y >= 20 && y <= 340;
    if (canvas && ((x - 32) % 10 == 0 || (y - 20) % 10 == 0)) return 8;
    if (canvas) return 0;
    bool selector = x >= 368 && x <= 599 && y >= 20 && y <= 152;
    if (selector && ((x - 368) % 33 == 0 || (y - 20) % 33 == 0)) return 15;
    if (selector) return 0;
    if (on_frame(x, y, 368, 168, 632, 234)) return 15;
    if (on_frame(x, y, 368, 244, 496, 276)) return 15;
    if (on_frame(x, y, 383, 291, 512, 340)) return 15;
    if (on_frame(x, y, 4, 4, 635, 395)) return 14;
    return (x + y) / 6 % 2 ? 1 : 9;
}
void background_levels(uint8_t levels[16][3]) {
    for (int i = 0; i < 16; i++) {
        levels[i][0] = 3;
        levels[i][1] = uint8_t(i / 2);
        levels[i][2] = 5;
    }
}

struct Kind {
    const char* name;
    int (*dot)(int x, int y);
    void (*levels)(uint8_t levels[16][3]);
};

const Kind kinds[] = {
    {"splash", splash_dot, splash_levels},
    {"background", background_dot, background_levels},
};

}  // namespace

int main(int argc, char** argv) {
    const Kind* kind = nullptr;
    for (const Kind& k : kinds)
        if (argc == 3 && strcmp(argv[2], k.name) == 0) kind = &k;
    if (!kind) {
        fprintf(stderr, "usage: make_mag FILE.mag splash|background\n");
        return 2;
    }
    std::vector<uint8_t> dots(size_t(width) * height);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) dots[size_t(y) * width + x] = uint8_t(kind->dot(x, y));
    uint8_t levels[16][3];
    kind->levels(levels);
    std::vector<uint8_t> out(mag_encode_bound(width, height, 0));
    long size = mag_encode(dots.data(), width, height, 0, 0, levels, "", out.data(), out.size());
    FILE* f = size > 0 ? fopen(argv[1], "wb") : nullptr;
    if (!f || fwrite(out.data(), 1, size_t(size), f) != size_t(size) || fclose(f) != 0) {
        fprintf(stderr, "make_mag: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
