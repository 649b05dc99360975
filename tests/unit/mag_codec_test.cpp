/*
 * Checks the MAG encoder and decoder against each other, against stored pictures with known dots,
 * and against files laid out by hand. Decoding takes two steps in a fixed order: the header is
 * read first, because it gives the sizes of the picture and the work buffer, and then the rows
 * come one at a time through a callback that collects them. Hand-made layouts hold flags that are
 * wrong on purpose, and a separate reader of the flag sections counts the copy codes without going
 * through the decoder's rows. The damage tests start from a good file and change or shorten it, so
 * that a refusal can only come from that change.
 */
#include "formats/mag_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// dots holds width * height entries of 0 to 15; the encoder refuses a larger index.
struct Picture {
    int width = 0, height = 0;
    Bytes dots;  // one colour index a dot, row by row
};

// Red, green and blue of the 16 colours as levels from 0 to 15. The struct around the array lets
// functions return it and tests assign it.
struct Levels {
    uint8_t rgb[16][3];
};

Bytes read_file(const std::string& name) {
    // The source directory is fixed when the tests are built, so they find their pictures from any
    // working directory.
    std::string path = std::string(ZIRED_SOURCE_DIR) + "/tests/fixtures/mag/" + name;
    std::ifstream in(path, std::ios::binary);
    // Does not stop the test: a missing file is reported here and then comes back as no bytes.
    EXPECT_TRUE(in) << "cannot open " << path;
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A binary PGM (P5) of colour indices.
Picture read_pgm(const std::string& name) {
    Bytes file = read_file(name);
    // sscanf needs a terminated string, which the bytes of the file are not.
    std::string text(file.begin(), file.end());
    Picture p;
    int max_value = 0, used = 0;
    // %n stores how many characters were read and does not count towards the result, hence 3 for
    // the three numbers.
    EXPECT_EQ(sscanf(text.c_str(), "P5 %d %d %d%n", &p.width, &p.height, &max_value, &used), 3);
    // used ends right after the last digit; the 1 skips the single white space that separates the
    // header from the dots.
    p.dots.assign(file.begin() + used + 1, file.end());
    EXPECT_EQ(p.dots.size(), size_t(p.width) * p.height);
    return p;
}

// Lines of "index R G B"; a line starting with # is a remark.
Levels read_palette(const std::string& name) {
    std::ifstream in(std::string(ZIRED_SOURCE_DIR) + "/tests/fixtures/mag/" + name);
    // Colours that the file does not name stay black.
    Levels levels = {};
    std::string line;
    while (std::getline(in, line)) {
        int i, r, g, b;
        // An empty line is passed over too, since no number can be read from it.
        if (line[0] == '#' || sscanf(line.c_str(), "%d %d %d %d", &i, &r, &g, &b) != 4) continue;
        levels.rgb[i][0] = uint8_t(r);
        levels.rgb[i][1] = uint8_t(g);
        levels.rgb[i][2] = uint8_t(b);
    }
    return levels;
}

// The outcome of one decode, and also the context that the row callback fills. When the header is
// refused, the picture stays empty and rows 0.
struct Decoded {
    int result = mag_ok;
    MagHeader header = {};
    Picture picture;
    int rows = 0;  // rows handed to the sink so far
};

// The decoder must hand over each row once, from the top down and in the picture's width. A failed
// ASSERT returns from this callback only, so the decoder goes on, but the row at fault is not
// copied past the dots.
void collect_row(void* context, int row, const uint8_t* indices, int width) {
    Decoded* d = static_cast<Decoded*>(context);
    ASSERT_EQ(row, d->rows);
    ASSERT_LT(row, d->picture.height);
    ASSERT_EQ(width, d->picture.width);
    memcpy(&d->picture.dots[size_t(row) * width], indices, width);
    ++d->rows;
}

// Reads the header and decodes through a work buffer of exactly the size
// asked for, so that the sanitizers see any step past it.
Decoded decode(const Bytes& file) {
    // The source reads through this struct, and the struct points into file, so both have to live
    // until the decoding is done.
    MagMemory memory = {file.data(), file.size()};
    MagSource source = mag_memory_source(&memory);
    Decoded d;
    d.result = mag_read_header(source, &d.header);
    // Without a good header there are no sizes to allocate by.
    if (d.result != mag_ok) return d;
    d.picture = {d.header.width, d.header.height, Bytes(size_t(d.header.width) * d.header.height)};
    Bytes work(mag_work_size(d.header));
    d.result = mag_decode(source, d.header, work.data(), work.size(), collect_row, &d);
    return d;
}

Bytes encode(const Picture& p, int x1, int y1, const Levels& levels, const char* comment = "") {
    Bytes out(mag_encode_bound(p.width, p.height, int(strlen(comment))));
    long size = mag_encode(p.dots.data(), p.width, p.height, x1, y1, levels.rgb, comment,
                           out.data(), out.size());
    EXPECT_GT(size, 0);
    // A negative size is an error code; made unsigned it would ask for a huge buffer, so a failure
    // gives an empty file.
    out.resize(size > 0 ? size : 0);
    return out;
}

// Where the header starts: after the 0x1A that ends the comment.
size_t header_at(const Bytes& file) {
    // The first 0x1A is the right one because the encoder refuses a comment that contains one. The
    // file must have one: without it the result lies past the end.
    return std::find(file.begin(), file.end(), 0x1A) - file.begin() + 1;
}

Levels some_levels() {
    Levels levels;
    // The three channels follow different patterns, so swapped channels show: colour 1 is 1, 14,
    // 7.
    for (int i = 0; i < 16; ++i) {
        levels.rgb[i][0] = uint8_t(i);
        levels.rgb[i][1] = uint8_t(15 - i);
        levels.rgb[i][2] = uint8_t(i * 7 % 16);
    }
    return levels;
}

// How often each code occurs in the picture's flag rows, read straight from
// the flag sections.
std::array<int, 16> code_counts(const Bytes& file) {
    Decoded d = decode(file);
    EXPECT_EQ(d.result, mag_ok);
    const MagHeader& h = d.header;
    // The flags cover the picture widened to whole groups of 8 dots. For x1 = 13 and x2 = 57 that
    // is 8 to 63, 56 dots or 7 flag bytes a row.
    int flag_bytes = ((h.x2 | 7) - (h.x1 & ~7) + 1) / 8;
    // Kept from row to row, since a row stores only its difference from the flags of the row
    // above; the first row differs from zeros.
    Bytes flags(flag_bytes);
    std::array<int, 16> counts = {};
    // The bit position is not rounded up to a byte at the end of a row: flag A is one run of bits
    // for the whole picture.
    size_t bit = 0, next_b = h.flag_b_offset;
    for (int row = 0; row < h.height; ++row) {
        for (int i = 0; i < flag_bytes; ++i, ++bit) {
            // A set bit in flag A, highest bit first, means that the next flag B byte is XORed
            // into this flag byte; a clear bit uses up nothing. at() throws if a section is
            // shorter than its flags ask for.
            if (file.at(h.flag_a_offset + bit / 8) >> (7 - bit % 8) & 1)
                flags[i] ^= file.at(next_b++);
            // Each flag byte holds the codes of two units of four dots, the left one in the upper
            // half.
            ++counts[flags[i] >> 4];
            ++counts[flags[i] & 15];
        }
    }
    return counts;
}

// A file laid out by hand from its sections, at the start dot (x1, y1).
Bytes layout(int x1, int y1, int x2, int y2, const Bytes& flag_a, const Bytes& flag_b,
             const Bytes& pixels, int screen_mode = 0) {
    const char start[] = "MAKI02  PC98user\x1A";
    // The - 1 leaves out the literal's terminating zero, so the header starts right after the
    // 0x1A.
    Bytes file(start, start + sizeof start - 1);
    size_t h = file.size();
    // Adds 32 bytes of header and 48 of palette, all zero; what is not set below stays so.
    file.resize(h + 32 + 48);
    // Valid only until the sections are added at the end, since growing the vector may move its
    // bytes.
    uint8_t* header = &file[h];
    header[3] = uint8_t(screen_mode);
    // Numbers are stored with the low byte first.
    auto put16 = [](uint8_t* p, uint32_t v) {
        p[0] = uint8_t(v);
        p[1] = uint8_t(v >> 8);
    };
    auto put32 = [&](uint8_t* p, uint32_t v) {
        put16(p, v);
        put16(p + 2, v >> 16);
    };
    put16(header + 4, x1);
    put16(header + 6, y1);
    put16(header + 8, x2);
    put16(header + 10, y2);
    // Offsets count from the start of the header, not of the file: 80 is the end of the palette.
    // With one byte of flag A and two of flag B, flag B is at 81 and the pixels at 83. Flag A has
    // no size field of its own.
    put32(header + 12, 80);
    put32(header + 16, uint32_t(80 + flag_a.size()));
    put32(header + 20, uint32_t(flag_b.size()));
    put32(header + 24, uint32_t(80 + flag_a.size() + flag_b.size()));
    put32(header + 28, uint32_t(pixels.size()));
    for (const Bytes* section : {&flag_a, &flag_b, &pixels})
        file.insert(file.end(), section->begin(), section->end());
    return file;
}

Picture noise(int width, int height, unsigned seed) {
    // The standard fixes the numbers this generator gives for a seed, so a failure repeats on any
    // platform. The remainder is used because the results of the library's distributions are not
    // fixed in that way.
    std::mt19937 random(seed);
    Picture p = {width, height, Bytes(size_t(width) * height)};
    for (uint8_t& dot : p.dots) dot = uint8_t(random() % 16);
    return p;
}

Picture drawn(int width, int height, int (*color)(int x, int y)) {
    Picture p = {width, height, Bytes(size_t(width) * height)};
    // The & 15 lets the drawing functions return any number and still give a colour index.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) p.dots[size_t(y) * width + x] = uint8_t(color(x, y) & 15);
    return p;
}

// Noise in which some units are copies of the unit at one code's position,
// cycling through the codes, so that the encoder has to use each of them.
Picture planted_copies() {
    struct Position {
        int dx, dy;
    };
    // The index is the code: dx counts units of four dots to the left, and dy rows up. Entry 0
    // stands for no copy, a unit stored as pixel data.
    const Position positions[16] = {
        {0, 0}, {1, 0}, {2, 0}, {4, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2},
        {2, 2}, {0, 4}, {1, 4}, {2, 4}, {0, 8}, {1, 8}, {2, 8}, {0, 16},
    };
    Picture p = noise(256, 48, 7);
    // Starts at row 16 and unit 4 because the farthest copies reach 16 rows up and 4 units to the
    // left. Only one unit in eight is planted; the rest stays noise, where a match by chance is
    // rare.
    for (int y = 16; y < p.height; ++y) {
        for (int u = 4; u < p.width / 4; u += 8) {
            // Gives 1 to 15, never the literal code 0. In row 16 unit 4 gets 1 + 16 % 15 = 2, a
            // copy from two units to the left.
            const Position& from = positions[1 + (y + u / 8) % 15];
            for (int k = 0; k < 4; ++k)
                p.dots[size_t(y) * p.width + 4 * u + k] =
                    p.dots[size_t(y - from.dy) * p.width + 4 * (u - from.dx) + k];
        }
    }
    return p;
}

TEST(MagThirdPartyPictures, DecodeToTheirDotsAndPalette) {
    for (const char* name : {"pymag_640x400_16c_nodither", "pymag_320x200_16c"}) {
        SCOPED_TRACE(name);
        std::string base = name;
        Decoded d = decode(read_file(base + ".mag"));
        Picture expected = read_pgm(base + ".pgm");
        Levels levels = read_palette(base + ".palette.txt");
        ASSERT_EQ(d.result, mag_ok);
        EXPECT_EQ(d.header.x1, 0);
        EXPECT_EQ(d.header.y1, 0);
        ASSERT_EQ(d.header.width, expected.width);
        ASSERT_EQ(d.header.height, expected.height);
        EXPECT_EQ(d.rows, expected.height);
        // Compared as a bool, so that a failure does not print 256,000 dots.
        EXPECT_TRUE(d.picture.dots == expected.dots);
        // Only the upper four bits of a palette byte are compared, since they carry the level from
        // 0 to 15.
        for (int i = 0; i < 16; ++i)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(d.header.palette[i][c] >> 4, levels.rgb[i][c]) << i << "," << c;
    }
}

TEST(MagDecode, FullScreenNeedsOnlyAFewKilobytesOfWork) {
    Bytes file = read_file("pymag_640x400_16c_nodither.mag");
    MagMemory memory = {file.data(), file.size()};
    MagSource source = mag_memory_source(&memory);
    MagHeader header;
    ASSERT_EQ(mag_read_header(source, &header), mag_ok);
    // A decoder that kept the whole picture, 256,000 dots, could not stay within this.
    EXPECT_LE(mag_work_size(header), 8192u);

    // One byte less than asked for must be refused before any row comes out: the picture in unused
    // has no rows, so the callback would report a failure.
    Bytes work(mag_work_size(header) - 1);
    Decoded unused;
    EXPECT_EQ(mag_decode(source, header, work.data(), work.size(), collect_row, &unused),
              mag_no_memory);
}

// An 8-dot span holds one flag byte a row, so the flag A bits of three rows
// share one byte; the picture keeps dots 2..5 of the span.
TEST(MagDecode, ReadsFlagAAsOneStreamAndCropsTheSpan) {
    // The flag A bits 0, 1, 1 are for rows 0, 1 and 2. Row 0 is stored as pixels, the dots 1 to 8.
    // Row 1 has the flags 0x44, both units copied from the row above. Row 2 has 0x44 ^ 0x05 =
    // 0x41: the left unit comes from above and the right one from its left neighbour, giving 1 2 3
    // 4 1 2 3 4. Dots 2 to 5 of that are 3 4 1 2.
    Bytes file = layout(2, 0, 5, 2, {0x60}, {0x44, 0x05}, {0x12, 0x34, 0x56, 0x78});
    Decoded d = decode(file);
    ASSERT_EQ(d.result, mag_ok);
    EXPECT_EQ(d.picture.dots, Bytes({3, 4, 5, 6, 3, 4, 5, 6, 3, 4, 1, 2}));
}

TEST(MagDecode, TwoHundredLinePicturesComeOutAsStored) {
    Picture p = noise(40, 10, 3);
    Bytes file = encode(p, 0, 0, some_levels());
    // Bit 0 of the screen mode marks the 200-line picture; the decoder passes it on in the header
    // and does not double the rows.
    file[header_at(file) + 3] = 0x01;
    Decoded d = decode(file);
    ASSERT_EQ(d.result, mag_ok);
    EXPECT_EQ(d.header.screen_mode, 1);
    EXPECT_EQ(d.picture.dots, p.dots);
}

struct RoundTrip {
    const char* name;
    Picture picture;
    int x1, y1;
};

TEST(MagRoundTrip, PicturesComeBackDotForDot) {
    // The sizes and starts matter as much as the patterns: x1 = 7 with two dots needs two groups
    // of 8, and 65535 is the largest corner that 16 bits hold.
    const RoundTrip cases[] = {
        {"noise", noise(640, 400, 1), 0, 0},
        {"flat colour", drawn(640, 400, [](int, int) { return 9; }), 0, 0},
        {"vertical stripes", drawn(640, 400, [](int x, int) { return x / 3; }), 0, 0},
        {"horizontal stripes", drawn(128, 64, [](int, int y) { return y / 5 + 1; }), 0, 0},
        {"checkerboard", drawn(96, 48, [](int x, int y) { return (x / 4 + y / 2) % 2 * 15; }), 0,
         0},
        {"diagonals", drawn(200, 120, [](int x, int y) { return (x + 2 * y) / 6; }), 0, 0},
        {"planted copies", planted_copies(), 0, 0},
        {"noise wider than a read block", noise(4100, 4, 14), 3, 0},
        {"diagonals wider than a read block",
         drawn(4100, 20, [](int x, int y) { return (x + 2 * y) / 6 + x % 3; }), 0, 0},
        {"smaller than the screen", noise(100, 37, 2), 40, 16},
        {"x1 not a multiple of 8", noise(45, 20, 4), 13, 3},
        {"two dots across a span edge", noise(2, 3, 5), 7, 1},
        {"1x1", noise(1, 1, 6), 0, 0},
        {"1x1 at the last dot", noise(1, 1, 8), 65535, 65535},
    };
    Levels levels = some_levels();
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        Decoded d = decode(encode(c.picture, c.x1, c.y1, levels));
        ASSERT_EQ(d.result, mag_ok);
        EXPECT_EQ(d.header.x1, c.x1);
        EXPECT_EQ(d.header.y1, c.y1);
        // The second corner belongs to the picture, hence the - 1.
        EXPECT_EQ(d.header.x2, c.x1 + c.picture.width - 1);
        EXPECT_EQ(d.header.y2, c.y1 + c.picture.height - 1);
        EXPECT_TRUE(d.picture.dots == c.picture.dots);
        // A level of 0 to 15 is spread over the whole byte by * 0x11, so 7 becomes 0x77 and 15
        // becomes 0xFF.
        for (int i = 0; i < 16; ++i)
            for (int k = 0; k < 3; ++k) EXPECT_EQ(d.header.palette[i][k], levels.rgb[i][k] * 0x11);
    }
}

TEST(MagEncode, UsesEveryCopyCode) {
    std::array<int, 16> counts = code_counts(encode(planted_copies(), 0, 0, some_levels()));
    for (int code = 0; code < 16; ++code) EXPECT_GT(counts[code], 0) << "code " << code;
}

// Code 1 comes first, and code 4 is the first one fit for the left edge.
TEST(MagEncode, FlatPictureIsOneLiteral) {
    Bytes file = encode(drawn(64, 10, [](int, int) { return 5; }), 0, 0, some_levels());
    std::array<int, 16> counts = code_counts(file);
    // Only the top left unit has nothing to copy from.
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[4], 9);
    // 64 dots are 16 units a row, 160 in ten rows. The ten units at the left edge have no left
    // neighbour; the other 150 take code 1.
    EXPECT_EQ(counts[1], 16 * 10 - 10);
    // One literal unit is four dots of four bits, two bytes.
    EXPECT_EQ(decode(file).header.pixel_size, 2u);
}

// The comment is longer than the blocks in which the reader looks for its end.
TEST(MagEncode, WritesTheFileStartHeaderAndPalette) {
    Levels levels = some_levels();
    std::string comment(300, 'c');
    Bytes file = encode(noise(16, 2, 9), 8, 4, levels, comment.c_str());
    EXPECT_EQ(std::string(file.begin(), file.begin() + 12), "MAKI02  PC98");
    size_t h = header_at(file);
    // Must hold before the subtraction below, which would otherwise step in front of the file.
    ASSERT_GT(h, 12 + comment.size());
    EXPECT_EQ(std::string(file.begin() + h - 1 - comment.size(), file.begin() + h - 1), comment);
    EXPECT_EQ(file[h], 0x00);
    EXPECT_EQ(file[h + 3], 0x00);
    EXPECT_EQ(file[h + 12], 80);  // flag A right after the palette
    for (int i = 0; i < 16; ++i) {
        // The file stores green first, then red, then blue, unlike the levels.
        EXPECT_EQ(file[h + 32 + 3 * i], levels.rgb[i][1] * 0x11);
        EXPECT_EQ(file[h + 33 + 3 * i], levels.rgb[i][0] * 0x11);
        EXPECT_EQ(file[h + 34 + 3 * i], levels.rgb[i][2] * 0x11);
    }
    EXPECT_EQ(decode(file).result, mag_ok);
}

TEST(MagEncode, RefusesBadArgumentsAndSmallBuffers) {
    Levels levels = some_levels();
    Bytes dots(64, 1);
    // Large enough for the valid 8 by 8 picture, so the cases below are refused for their
    // arguments and not for lack of space.
    Bytes out(mag_encode_bound(8, 8, 0));
    struct Case {
        const char* name;
        int width, height, x1, y1;
        const char* comment;
    } cases[] = {
        {"no width", 0, 8, 0, 0, ""},          {"no height", 8, 0, 0, 0, ""},
        {"x1 below 0", 8, 8, -1, 0, ""},       {"x2 past 65535", 8, 8, 65530, 0, ""},
        {"y2 past 65535", 8, 8, 0, 65530, ""}, {"0x1A in the comment", 8, 8, 0, 0, "a\x1A"},
    };
    // The far corner is checked as well as the start: 65530 with 8 dots would end at 65537, more
    // than 16 bits hold. A 0x1A inside the comment would end it too early.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mag_encode(dots.data(), c.width, c.height, c.x1, c.y1, levels.rgb, c.comment,
                             out.data(), out.size()),
                  mag_bad_data);
    }
    // One past the largest colour index; it is put back before the palette is tried.
    dots[10] = 16;
    EXPECT_EQ(mag_encode(dots.data(), 8, 8, 0, 0, levels.rgb, "", out.data(), out.size()),
              mag_bad_data);
    dots[10] = 1;
    levels.rgb[3][2] = 16;
    EXPECT_EQ(mag_encode(dots.data(), 8, 8, 0, 0, levels.rgb, "", out.data(), out.size()),
              mag_bad_data);
    levels = some_levels();
    // The arguments are good again, so the stated size of 100 bytes is the only reason to refuse.
    EXPECT_EQ(mag_encode(dots.data(), 8, 8, 0, 0, levels.rgb, "", out.data(), 100), mag_no_memory);
}

TEST(MagHeader, RefusesWhatIsNotASixteenColourPicture) {
    Bytes good = encode(noise(16, 4, 10), 0, 0, some_levels());
    size_t h = header_at(good);
    struct Case {
        const char* name;
        size_t at;
        uint8_t value;
    } cases[] = {
        {"signature", 5, '1'},    {"signature blank", 7, 0},    {"8 colours", h + 3, 0x02},
        {"digital", h + 3, 0x04}, {"256 colours", h + 3, 0x80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes file = good;
        // One byte changes at a time: a character of the signature, or the screen mode at h + 3.
        file[c.at] = c.value;
        EXPECT_EQ(decode(file).result, mag_bad_data);
    }
    EXPECT_EQ(decode({}).result, mag_bad_data);

    Bytes no_comment_end = good;
    // Replaces every such byte, also those in the picture data, so that the search for the
    // comment's end finds none.
    std::replace(no_comment_end.begin(), no_comment_end.end(), uint8_t(0x1A), uint8_t(0x1B));
    EXPECT_EQ(decode(no_comment_end).result, mag_bad_data);
}

// Each case overwrites one 16- or 32-bit field of the header.
TEST(MagHeader, RefusesDamagedCornersAndSections) {
    Bytes good = encode(noise(32, 8, 11), 0, 0, some_levels());
    size_t h = header_at(good);
    // One byte is enough for these offsets in so small a picture; the pixel size may need two. The
    // ASSERT below confirms the numbers by adding up to the end of the file.
    uint32_t flag_b = good[h + 16], pixels = good[h + 24];
    uint32_t flag_b_size = good[h + 20], pixel_size = good[h + 28] | good[h + 29] << 8;
    uint32_t file_end = uint32_t(good.size() - h);
    // The values lie just past a limit, or near 2^32, where offset plus size taken in 32 bits
    // would wrap to a small number and seem to fit.
    struct Case {
        const char* name;
        int field, bytes;
        uint32_t value;
    } cases[] = {
        {"x1 past x2", 4, 2, 40},
        {"y1 past y2", 6, 2, 9},
        {"flag A inside the header", 12, 4, 0},
        {"flag A past flag B", 12, 4, flag_b + 2},
        {"flag A too small", 16, 4, 81},
        {"flag B past the end", 16, 4, file_end + 10},
        {"flag B size past the end", 20, 4, file_end},
        {"flag B size wraps around", 20, 4, 0xFFFFFFF0},
        {"pixels past the end", 24, 4, file_end},
        {"pixels inside the flags", 24, 4, flag_b + flag_b_size - 2},
        {"pixel size past the end", 28, 4, pixel_size + 1},
        {"pixel offset wraps around", 24, 4, 0xFFFFFFFF},
    };
    ASSERT_EQ(pixels + pixel_size, file_end);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes file = good;
        // Writes the value low byte first into the field's two or four bytes; the shift is 8 * k.
        for (int k = 0; k < c.bytes; ++k) file[h + c.field + k] = uint8_t(c.value >> 8 * k);
        EXPECT_EQ(decode(file).result, mag_bad_data);
    }
}

TEST(MagDamage, EveryShortenedFileIsBadData) {
    Bytes good = encode(noise(24, 6, 12), 3, 0, some_levels(), "cut");
    // Shows that the whole file is good, so each failure below comes from the cut alone. Even the
    // loss of the last byte must be noticed.
    ASSERT_EQ(decode(good).result, mag_ok);
    for (size_t size = 0; size < good.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_EQ(decode(Bytes(good.begin(), good.begin() + size)).result, mag_bad_data);
    }
}

// Whatever the damage, the decoder answers mag_ok or mag_bad_data and stays
// inside its buffers (which the sanitizer build checks).
TEST(MagDamage, RandomlyDamagedFilesStayInsideTheirBuffers) {
    Bytes good =
        encode(drawn(72, 40, [](int x, int y) { return x / 8 ^ y / 3; }), 5, 0, some_levels());
    // The fixed seed makes a failing trial come back on the next run.
    std::mt19937 random(13);
    for (int trial = 0; trial < 3000; ++trial) {
        Bytes file = good;
        // A change can hit a dot or a palette byte, or write the value already there, so mag_ok is
        // a proper answer too.
        for (int k = 0; k < 3; ++k) file[random() % file.size()] = uint8_t(random());
        int result = decode(file).result;
        ASSERT_TRUE(result == mag_ok || result == mag_bad_data) << result;
    }
}

// Hand-made files whose flags point outside the picture or ask for more bytes
// than the sections hold. Each flag B byte is the row's whole flag byte.
TEST(MagDamage, CopiesOutsideThePictureAndShortSectionsAreBadData) {
    const Bytes four = {0x12, 0x34, 0x56, 0x78};
    // Each case has one fault. With flag A 0x80 and flag B 0x10 the first unit gets code 1 and
    // would copy from left of the row. In the case with 16 rows the last bit of flag A is set for
    // row 15, whose code 15 reaches 16 rows up, to row -1; the pixels before it, 15 rows of 4
    // bytes, are all there so that the decoder gets that far.
    struct Case {
        const char* name;
        int x2, y2;
        Bytes flag_a, flag_b, pixels;
    } cases[] = {
        {"copy from left of the row", 7, 0, {0x80}, {0x10}, {0x12, 0x34}},
        {"copy from above the first row", 7, 0, {0x80}, {0x04}, {0x12, 0x34}},
        {"copy from 4 units left at unit 3", 15, 0, {0x40}, {0x03}, Bytes(6, 0)},
        {"copy from 2 rows up on row 1", 7, 1, {0x40}, {0x60}, four},
        {"copy from 16 rows up on row 15", 7, 15, {0x00, 0x01}, {0xF0}, Bytes(15 * 4 + 2, 0)},
        {"flag B runs out", 7, 1, {0xC0}, {0x01}, four},
        {"pixel data runs out", 7, 0, {0x00}, {}, {0x12, 0x34, 0x56}},
        {"no pixel data", 7, 0, {0x00}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Decoded d = decode(layout(0, 0, c.x2, c.y2, c.flag_a, c.flag_b, c.pixels));
        EXPECT_EQ(d.result, mag_bad_data);
    }
}

}  // namespace
