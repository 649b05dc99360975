// What the commands of ptntool share: the pictures they convert, the PNG and
// file services of the host, and the way they fail. Every error of a command
// is a message for stderr; an empty message means success.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum { palette_size = 16, level_top = 15 };

// A picture of colour indices 0..15 and its palette of 4-bit levels.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> dots;             // row by row
    uint8_t levels[palette_size][3] = {};  // R, G, B, 0..15

    uint8_t& at(int x, int y) { return dots[size_t(y) * width + x]; }
    uint8_t at(int x, int y) const { return dots[size_t(y) * width + x]; }
};

// A PNG as it was read: palette indices, or RGBA dots.
struct PngImage {
    int width = 0, height = 0;
    bool indexed = false;
    std::vector<uint8_t> indices;   // indexed: one a dot
    std::vector<uint32_t> rgba;     // otherwise: 0xRRGGBBAA a dot
    std::vector<uint32_t> palette;  // indexed: 0xRRGGBB an entry
};

// A 4-bit level from an 8-bit one, rounded; and back, the nibble repeated.
inline int level_of(int byte) {
    return (byte * level_top + 127) / 255;
}
inline int byte_of(int level) {
    return level * 0x11;
}

// Reads the PNG at path; refuses pictures larger than max_width x max_height
// before reading their dots.
std::string load_png(const std::string& path, int max_width, int max_height, PngImage* out);
// Turns a PNG into a picture of at most 16 colours. An indexed PNG keeps its
// indices. In an RGB one, when every colour is an entry of the known
// palette, each takes the first such entry and the palette is the known one;
// otherwise the colour of dot (first_x, first_y) becomes colour 0 and the
// others are numbered in the order they first appear, row by row. Colours
// that the picture leaves unused keep the editor's default palette.
std::string png_to_picture(const std::string& path, const PngImage& png, int first_x, int first_y,
                           Picture* out, const uint8_t (*known_levels)[3] = nullptr);
// Writes the picture as an indexed PNG, each dot scale x scale.
std::string save_png(const std::string& path, const Picture& picture, int scale);

// The picture as a MAG file at (0, 0), with a comment of plain text.
std::string encode_mag(const Picture& picture, const char* comment, std::vector<uint8_t>* out);

// Writes bytes to path through a temporary file beside it, so that a failure
// leaves an existing file as it was.
std::string save_file(const std::string& path, const std::vector<uint8_t>& bytes);
std::string load_file(const std::string& path, size_t max_size, std::vector<uint8_t>* out);

// A UTF-8 name of the command line as the program's file functions take it.
std::string to_sjis_name(const std::string& name, std::string* out);

// Writes the store's palette and slots 0..count-1 to the pattern file path
// (UTF-8), after a backup of the file that is there; nothing is written when
// no backup can be kept.
std::string save_pattern_set(const std::string& path, int count);

void warn(const std::string& message);
