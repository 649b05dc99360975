// The companion's PNG reader on any bytes, and its colour rules on what it
// takes: the dots it reads fit the picture's size, each dot's colour is a
// 4-bit colour or transparent, and whichever rule numbers the picture, each
// opaque dot's number has its colour in the picture's palette. A picture's
// own palette numbers every dot of it.
#include <cstdio>

#include "ptntool/tool.h"
#include "tests/fuzz/fuzz_support.h"

enum { max_width = 640, max_height = 400 };

static void check_numbers(const std::vector<uint16_t>& colors, const Picture& picture) {
    for (size_t i = 0; i < colors.size(); i++) {
        int dot = picture.dots[i];
        FUZZ_CHECK(dot < palette_size);
        if (colors[i] == transparent_dot) {
            FUZZ_CHECK(dot == 0);
            continue;
        }
        const uint8_t* level = picture.levels[dot];
        FUZZ_CHECK((level[0] << 8 | level[1] << 4 | level[2]) == colors[i]);
    }
    for (const auto& entry : picture.levels) {
        for (uint8_t level : entry) FUZZ_CHECK(level <= level_top);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!file) return 0;
    PngImage png;
    std::string failure = load_png(file, "fuzz.png", max_width, max_height, &png);
    fclose(file);
    if (!failure.empty()) return 0;
    FUZZ_CHECK(png.width >= 1 && png.width <= max_width);
    FUZZ_CHECK(png.height >= 1 && png.height <= max_height);
    size_t dots = size_t(png.width) * png.height;
    FUZZ_CHECK(png.indexed ? png.indices.size() == dots : png.rgba.size() == dots);

    std::vector<uint16_t> colors;
    if (!read_colors("fuzz.png", png, &colors).empty()) return 0;
    FUZZ_CHECK(colors.size() == dots);
    for (uint16_t c : colors) FUZZ_CHECK(c < color_keys || c == transparent_dot);

    uint8_t levels[palette_size][3];
    default_levels(levels);
    Picture picture;
    std::vector<std::string> notes;
    long misfit = number_by_palette("fuzz.png", png, colors, levels, &picture, &notes);
    FUZZ_CHECK(misfit >= -1 && misfit < long(dots));
    if (misfit < 0) check_numbers(colors, picture);

    if (!number_by_own_order("fuzz.png", png, colors, levels, dots / 2, &picture).empty()) {
        return 0;
    }
    check_numbers(colors, picture);
    Picture again;
    FUZZ_CHECK(number_by_palette("fuzz.png", png, colors, picture.levels, &again, &notes) == -1);
    check_numbers(colors, again);
    return 0;
}
