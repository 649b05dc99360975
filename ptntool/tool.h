// What the commands of ptntool share: the pictures they convert, the PNG and
// file services of the host, and the way they fail. Every error of a command
// is a message for stderr; an empty message means success.
#pragma once
#include <cstdint>
#include <cstdio>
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
    std::vector<uint8_t> alpha;     // indexed: the entry's alpha, 255 past the tRNS chunk

    // The dot's colour as 0xRRGGBBAA, for an index within the palette.
    uint32_t rgba_at(size_t dot) const;
};

// A 4-bit level from an 8-bit one, rounded; and back, the nibble repeated.
inline int level_of(int byte) {
    return (byte * level_top + 127) / 255;
}
inline int byte_of(int level) {
    return level * 0x11;
}

// Reads the PNG at path; refuses pictures larger than max_width x max_height
// before reading their dots. The stream form reads a file already open and
// names it path in its messages.
std::string load_png(const std::string& path, int max_width, int max_height, PngImage* out);
std::string load_png(FILE* file, const std::string& path, int max_width, int max_height,
                     PngImage* out);

// The colour of each dot as the machine takes it: the three 4-bit levels as
// 0xRGB, or transparent_dot for a fully transparent one.
enum { transparent_dot = 0x1000, color_keys = 0x1000 };
// Refuses, with the first such pixel named, a partly transparent dot and a
// palette index past the end of the PNG's palette.
std::string read_colors(const std::string& path, const PngImage& png, std::vector<uint16_t>* out);

// The picture numbered by a palette of 4-bit levels: each dot takes the
// entry of its colour, a fully transparent one colour 0, and the picture's
// palette is that one. Where several entries have a colour, an indexed
// PNG's own index among them is taken, and in a picture with transparent
// dots an opaque one is not colour 0 while another entry will do; else the
// lowest entry is taken, and a line of notes says so. Gives the first dot
// whose colour is no entry, or -1 when every dot has its number.
long number_by_palette(const std::string& path, const PngImage& png,
                       const std::vector<uint16_t>& colors, const uint8_t levels[][3], Picture* out,
                       std::vector<std::string>* notes);
// The picture numbered by itself, over the base palette; a fully transparent
// dot is colour 0. An indexed PNG keeps its other indices (refused above 15)
// and gives its first 16 entries. Otherwise colour 0 keeps its base level
// when there are transparent dots, and is the colour of dot first when there
// are none; the other colours are numbered in the order they first appear,
// row by row, and a 17th is refused.
std::string number_by_own_order(const std::string& path, const PngImage& png,
                                const std::vector<uint16_t>& colors, const uint8_t base[][3],
                                size_t first, Picture* out);
// "pixel (x, y) is #RRGGBB (levels r,g,b)", for messages about a dot.
std::string describe_dot(const PngImage& png, size_t dot);
// The pattern store's palette as levels; and the editor's default one.
void store_levels(uint8_t levels[palette_size][3]);
void default_levels(uint8_t levels[palette_size][3]);
// A count with its thousands grouped: 52,000,000.
std::string grouped(long long count);

// Writes the picture as an indexed PNG, each dot scale x scale.
std::string save_png(const std::string& path, const Picture& picture, int scale);

// The picture as a MAG file at (0, 0), with a comment of plain text.
std::string encode_mag(const Picture& picture, const char* comment, std::vector<uint8_t>* out);

// Writes bytes to path through a temporary file beside it, so that a failure
// leaves an existing file as it was; backed_up when its backup is on the
// disk (keep_backup_of), which lets it be written in place where it must.
std::string save_file(const std::string& path, const std::vector<uint8_t>& bytes,
                      bool backed_up = false);
// Keeps the file at path, when there is one, as its backup: the editor's
// .bak name for a pattern file (as DOS text), NAME.bak for any other (byte
// for byte). A message when it cannot be kept, and nothing must be written
// then; *made when the backup is on the disk.
std::string keep_backup_of(const std::string& path, bool pattern, bool* made);
std::string load_file(const std::string& path, size_t max_size, std::vector<uint8_t>* out);
// An existing regular file opened for reading, as the editor opens its
// files: a FIFO, device or directory is refused at once, never waited on.
// nullptr, with the reason in *failure, when it cannot be opened.
FILE* open_input(const std::string& path, std::string* failure);
// Why path could not be read, given the host's reason.
std::string read_refusal(const std::string& path, int why);

// A UTF-8 name of the command line as the program's file functions take it.
std::string to_sjis_name(const std::string& name, std::string* out);

// Writes the store's palette and slots 0..count-1 to the pattern file path
// (UTF-8), after a backup of the file that is there; nothing is written when
// no backup can be kept.
std::string save_pattern_set(const std::string& path, int count);

void warn(const std::string& message);
