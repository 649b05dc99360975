// formats/: code that knows bytes, not the machine: MAG pictures (this
// header), PNG and WAV files, Shift_JIS text, and the generators of the
// build-time tables in gen/. It includes nothing of the project outside
// itself; the machine, the hosts and ptntool all use it.
//
// MAG pictures (the "MAKI02" format of the PC-98), decoded and encoded
// without any memory of their own: the callers hand in every buffer. The kit's
// picture loader and the companion tool are built on this.
#pragma once
#include <cstddef>
#include <cstdint>

enum {
    mag_ok = 0,
    mag_cannot_open = -2,
    mag_no_memory = -8,
    mag_bad_data = -13,
};

// The file's bytes, read at any offset. read gives the number of bytes it
// could copy (fewer at the end of the file, 0 past it).
struct MagSource {
    int (*read)(void* context, uint32_t offset, uint8_t* buffer, int count);
    void* context;
};

// A source over bytes already in memory.
struct MagMemory {
    const uint8_t* data;
    size_t size;
};
MagSource mag_memory_source(MagMemory* memory);

struct MagHeader {
    int x1, y1, x2, y2;      // corners of the picture, inclusive
    int width, height;       // x2 - x1 + 1, y2 - y1 + 1
    int screen_mode;         // byte 3 of the header; bit 0 = 200-line picture
    uint8_t palette[16][3];  // R, G, B bytes, the level in the high four bits
    // Where the sections start, counted from the file's start, and their sizes.
    uint32_t flag_a_offset, flag_a_size;
    uint32_t flag_b_offset, flag_b_size;
    uint32_t pixel_offset, pixel_size;
};

// Reads and checks the signature and the header. mag_bad_data for anything
// that is not a well-formed 16-colour picture.
int mag_read_header(const MagSource& source, MagHeader* header);

// Bytes of work memory that mag_decode needs for this picture: the last 16
// rows and the current one over the stored span, a row of flags and small
// read buffers for the three sections (about 7.5 KB for 640 x 400).
size_t mag_work_size(const MagHeader& header);

// Called once per picture row, top to bottom, with one colour index 0..15 per
// dot of the row (header.width of them). row counts from 0 at y1.
typedef void (*MagRowSink)(void* context, int row, const uint8_t* indices, int width);

// Decodes the whole picture. work must hold mag_work_size bytes (else
// mag_no_memory). Gives mag_ok, or mag_bad_data when the file is damaged or
// cut short; rows already handed to the sink stay handed.
int mag_decode(const MagSource& source, const MagHeader& header, uint8_t* work, size_t work_size,
               MagRowSink sink, void* context);

// Bytes that mag_encode may need at most for a picture of this size, at any
// x1: the file at its largest plus the scratch it uses at the end of out.
size_t mag_encode_bound(int width, int height, int comment_length);

// Writes a 16-colour picture of width x height dots at (x1, y1), its indices
// row by row (one byte a dot, 0..15), with a palette of 4-bit levels in R, G,
// B order and a comment of Shift_JIS text. Gives the file size, or
// mag_no_memory when out is too small, mag_bad_data for bad arguments.
long mag_encode(const uint8_t* indices, int width, int height, int x1, int y1,
                const uint8_t levels[16][3], const char* comment, uint8_t* out, size_t out_size);
