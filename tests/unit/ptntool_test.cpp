// ptntool run as a program on files made here: sheets that come back to the
// same pattern file, and pictures that keep their dots through MAG.
#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor/pattern_store.h"
#include "files/pattern_file.h"
#include "formats/mag_codec.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

struct Png {
    int width = 0, height = 0;
    Bytes indices;              // one a dot, when indexed
    std::vector<uint32_t> rgb;  // 0xRRGGBB a dot: the palette's colour when indexed
    std::vector<uint32_t> palette;
};

Bytes read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Any PNG as its dots' colours, and as indices when it has a palette.
Png read_png(const fs::path& path) {
    Png p;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) {
        ADD_FAILURE() << "cannot open " << path;
        return p;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        ADD_FAILURE() << "cannot read " << path;
        png_destroy_read_struct(&png, &info, nullptr);
        fclose(f);
        return p;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    p.width = int(png_get_image_width(png, info));
    p.height = int(png_get_image_height(png, info));
    bool indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
    if (indexed) {
        png_colorp colors;
        int count;
        png_get_PLTE(png, info, &colors, &count);
        for (int i = 0; i < count; i++) {
            p.palette.push_back(uint32_t(colors[i].red) << 16 | colors[i].green << 8 |
                                colors[i].blue);
        }
        png_set_packing(png);
    } else {
        png_set_strip_alpha(png);
    }
    png_read_update_info(png, info);
    size_t row_bytes = png_get_rowbytes(png, info);
    Bytes bytes(row_bytes * p.height);
    std::vector<png_bytep> rows(p.height);
    for (int y = 0; y < p.height; y++) rows[y] = &bytes[row_bytes * y];
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    fclose(f);
    for (int y = 0; y < p.height; y++) {
        for (int x = 0; x < p.width; x++) {
            if (indexed) {
                uint8_t i = bytes[row_bytes * y + x];
                p.indices.push_back(i);
                p.rgb.push_back(i < p.palette.size() ? p.palette[i] : 0xDEAD00);
            } else {
                const uint8_t* d = &bytes[row_bytes * y + 3 * x];
                p.rgb.push_back(uint32_t(d[0]) << 16 | d[1] << 8 | d[2]);
            }
        }
    }
    return p;
}

// An 8-bit PNG: indexed with the palette, or RGB when the palette is empty.
void write_png(const fs::path& path, const Png& p) {
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    ASSERT_FALSE(setjmp(png_jmpbuf(png)));
    png_init_io(png, f);
    // Other writers are not as careful: an index past the palette is written.
    png_set_check_for_invalid_index(png, 0);
    bool indexed = !p.palette.empty();
    png_set_IHDR(png, info, p.width, p.height, 8,
                 indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> colors;
    for (uint32_t c : p.palette)
        colors.push_back({png_byte(c >> 16), png_byte(c >> 8), png_byte(c)});
    if (indexed) png_set_PLTE(png, info, colors.data(), int(colors.size()));
    png_write_info(png, info);
    Bytes row;
    for (int y = 0; y < p.height; y++) {
        row.clear();
        for (int x = 0; x < p.width; x++) {
            size_t i = size_t(y) * p.width + x;
            if (indexed) {
                row.push_back(p.indices[i]);
            } else {
                for (int shift : {16, 8, 0}) row.push_back(uint8_t(p.rgb[i] >> shift));
            }
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    fclose(f);
}

class Ptntool : public ::testing::Test {
  protected:
    fs::path dir;

    void SetUp() override {
        char name[] = "/tmp/ptntool-test-XXXXXX";
        ASSERT_TRUE(mkdtemp(name));
        dir = name;
    }
    void TearDown() override { fs::remove_all(dir); }

    // The tool's exit status; its output goes to a file of the directory.
    int run(const std::string& words) {
        std::string command = "cd '" + dir.string() + "' && '" ZIRED_BUILD_DIR "/ptntool' " +
                              words + " > output.txt 2>&1";
        int status = system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string output() {
        Bytes b = read_file(dir / "output.txt");
        return std::string(b.begin(), b.end());
    }
};

struct PaletteCase {
    const char* name;
    int16_t (*level)(int entry, int component);
};

const PaletteCase palette_cases[] = {
    {"default", [](int i, int c) { return default_palette[i][c]; }},
    {"black", [](int, int) { return int16_t(0); }},
    {"white", [](int, int) { return int16_t(15); }},
    {"every level", [](int i, int c) { return int16_t(c == 0   ? i
                                                      : c == 1 ? 15 - i
                                                               : i / 2); }},
    {"one grey", [](int, int) { return int16_t(7); }},
};

TEST_F(Ptntool, SheetsComeBackAsTheSameFile) {
    ASSERT_EQ(run("export '" ZIRED_SOURCE_DIR "/examples/demo.ptn' demo.png"), 0) << output();
    ASSERT_EQ(run("import demo.png demo.ptn"), 0) << output();
    EXPECT_EQ(read_file(dir / "demo.ptn"), read_file(ZIRED_SOURCE_DIR "/examples/demo.ptn"));

    for (const PaletteCase& p : palette_cases) {
        for (int i = 0; i < 16; i++) {
            for (int c = 0; c < 3; c++) pattern_set.palette[i][c] = p.level(i, c);
        }
        for (int slot = 0; slot < file_char_count; slot++) {
            for (int x = 0; x < char_side; x++) {
                for (int y = 0; y < char_side; y++) char_dot(slot, x, y) = (x * y + slot) % 16;
            }
        }
        save_count = file_char_count;
        ASSERT_EQ(save_pattern_file((dir / "set.ptn").c_str()), pattern_saved);
        for (const char* scale : {"1", "3"}) {
            fs::remove(dir / "back.ptn");
            ASSERT_EQ(run(std::string("export set.ptn sheet.png --scale ") + scale), 0) << output();
            ASSERT_EQ(run("import sheet.png back.ptn"), 0) << output();
            EXPECT_EQ(read_file(dir / "back.ptn"), read_file(dir / "set.ptn"))
                << p.name << " at scale " << scale;
        }
    }
}

// Editors often keep a palette longer than 16 entries: it is fine as long
// as the dots use the first 16.
TEST_F(Ptntool, IndexedSheetsUseOnlyTheFirstSixteenEntries) {
    Png sheet;
    sheet.width = 224;
    sheet.height = 128;
    for (int i = 0; i < 20; i++)
        sheet.palette.push_back(0x110000u * (i % 16) + 0x000011u * (i / 16));
    for (int i = 0; i < 224 * 128; i++) sheet.indices.push_back(uint8_t(i % 7 + i % 9));
    write_png(dir / "long.png", sheet);
    ASSERT_EQ(run("import long.png long.ptn"), 0) << output();

    sheet.indices[size_t(40) * 224 + 30] = 17;
    write_png(dir / "beyond.png", sheet);
    EXPECT_EQ(run("import beyond.png beyond.ptn"), 1);
    EXPECT_NE(output().find("pixel (30, 40) has palette entry 17"), std::string::npos) << output();
    EXPECT_FALSE(fs::exists(dir / "beyond.ptn"));
    // A picture for the editor's background keeps its indices the same way.
    EXPECT_EQ(run("png2mag beyond.png beyond.mag"), 1);
    EXPECT_NE(output().find("pixel (30, 40) has palette entry 17"), std::string::npos) << output();
    EXPECT_FALSE(fs::exists(dir / "beyond.mag"));
}

// The pictures that an independent encoder wrote decode to the dots beside
// them, with the high nibble of each palette byte as the level.
TEST_F(Ptntool, ThirdPartyMagPicturesConvertToTheirDots) {
    for (const char* name : {"pymag_640x400_16c_nodither", "pymag_320x200_16c"}) {
        std::string base = std::string(ZIRED_SOURCE_DIR "/tests/fixtures/mag/") + name;
        ASSERT_EQ(run("mag2png '" + base + ".mag' out.png"), 0) << output();
        Png png = read_png(dir / "out.png");
        Bytes pgm = read_file(base + ".pgm");
        int width, height, used;
        ASSERT_EQ(sscanf(reinterpret_cast<const char*>(pgm.data()), "P5 %d %d 255%n", &width,
                         &height, &used),
                  2);
        EXPECT_EQ(png.width, width);
        EXPECT_EQ(png.height, height);
        EXPECT_TRUE(png.indices == Bytes(pgm.begin() + used + 1, pgm.end())) << name;
        std::ifstream levels(base + ".palette.txt");
        std::string line;
        while (std::getline(levels, line)) {
            int i, r, g, b;
            if (line[0] == '#' || sscanf(line.c_str(), "%d %d %d %d", &i, &r, &g, &b) != 4)
                continue;
            EXPECT_EQ(png.palette[i], uint32_t(r * 0x11) << 16 | g * 0x11 << 8 | b * 0x11)
                << name << " entry " << i;
        }
    }
}

TEST_F(Ptntool, PicturesKeepTheirDotsThroughMag) {
    // An indexed full screen that uses every colour, and a smaller RGB one
    // whose colours are 4-bit levels already.
    Png indexed;
    indexed.width = 640;
    indexed.height = 400;
    for (int i = 0; i < 16; i++) indexed.palette.push_back(0x111111u * i ^ 0x00FF00u * (i & 1));
    for (int y = 0; y < 400; y++) {
        for (int x = 0; x < 640; x++) indexed.indices.push_back((x / 7 + y / 5 + x * y % 3) % 16);
    }
    Png rgb;
    rgb.width = 321;
    rgb.height = 199;
    for (int y = 0; y < rgb.height; y++) {
        for (int x = 0; x < rgb.width; x++)
            rgb.rgb.push_back(0x112233u * ((x ^ y) % 5) + (x % 3) * 0x330000u);
    }
    write_png(dir / "indexed.png", indexed);
    write_png(dir / "rgb.png", rgb);

    ASSERT_EQ(run("png2mag indexed.png indexed.mag"), 0) << output();
    ASSERT_EQ(run("mag2png indexed.mag indexed-back.png"), 0) << output();
    Png back = read_png(dir / "indexed-back.png");
    EXPECT_EQ(back.width, 640);
    EXPECT_EQ(back.height, 400);
    EXPECT_TRUE(back.indices == indexed.indices);
    for (int i = 0; i < 16; i++) EXPECT_EQ(back.palette[i], indexed.palette[i]) << i;

    ASSERT_EQ(run("png2mag rgb.png rgb.mag"), 0) << output();
    ASSERT_EQ(run("mag2png rgb.mag rgb-back.png"), 0) << output();
    back = read_png(dir / "rgb-back.png");
    EXPECT_EQ(back.width, rgb.width);
    EXPECT_EQ(back.height, rgb.height);
    EXPECT_TRUE(back.rgb == rgb.rgb);
    // The colour of the top left dot is colour 0.
    EXPECT_EQ(back.indices[0], 0);
}

}  // namespace

// A dot whose index is past the end of the PNG's own palette has no colour:
// import and png2mag both refuse it with its pixel named.
TEST_F(Ptntool, IndicesPastThePngPaletteAreRefused) {
    Png sheet;
    sheet.width = 224;
    sheet.height = 128;
    sheet.palette = {0x000000, 0xFFFFFF, 0xFF0000, 0x0000FF};
    sheet.indices.assign(size_t(224) * 128, 1);
    sheet.indices[size_t(7) * 224 + 12] = 10;
    write_png(dir / "short.png", sheet);
    for (const char* command : {"import short.png out.ptn", "png2mag short.png out.mag"}) {
        EXPECT_EQ(run(command), 1) << command;
        EXPECT_NE(output().find("short.png: pixel (12, 7) has palette entry 10, past the end of "
                                "the PNG's palette of 4 entries"),
                  std::string::npos)
            << command << ": " << output();
    }
    EXPECT_FALSE(fs::exists(dir / "out.ptn"));
    EXPECT_FALSE(fs::exists(dir / "out.mag"));
}

// mag2png takes every picture the editor shows: a file of any size, and of a
// picture larger than the screen the top left 640 x 400, as the editor
// shows it.
TEST_F(Ptntool, MagPicturesOfAnySizeConvertAsTheEditorShowsThem) {
    const int width = 700, height = 450;
    Bytes dots(size_t(width) * height);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) dots[size_t(y) * width + x] = uint8_t((x / 3 ^ y) % 16);
    }
    uint8_t levels[16][3];
    for (int i = 0; i < 16; i++) levels[i][0] = levels[i][1] = levels[i][2] = uint8_t(i);
    Bytes mag(mag_encode_bound(width, height, 0));
    long size = mag_encode(dots.data(), width, height, 0, 0, levels, "", mag.data(), mag.size());
    ASSERT_GT(size, 0);
    mag.resize(size_t(size));
    // Bytes after the picture's data are no part of it; they make the file
    // larger than a picture ever needs.
    Bytes padded = mag;
    padded.resize(padded.size() + (5u << 20), 0x55);
    for (auto [name, bytes] : {std::pair{"large.mag", &mag}, std::pair{"padded.mag", &padded}}) {
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
        ASSERT_EQ(run(std::string("mag2png ") + name + " out.png"), 0) << output();
        EXPECT_NE(output().find(std::string(name) + " is 700 x 450; out.png holds its top left "
                                                    "640 x 400, as the editor shows it"),
                  std::string::npos)
            << output();
        Png png = read_png(dir / "out.png");
        ASSERT_EQ(png.width, 640);
        ASSERT_EQ(png.height, 400);
        for (int y = 0; y < 400; y++) {
            for (int x = 0; x < 640; x++) {
                ASSERT_EQ(png.indices[size_t(y) * 640 + x], dots[size_t(y) * width + x])
                    << name << " at " << x << ", " << y;
            }
        }
    }
}
