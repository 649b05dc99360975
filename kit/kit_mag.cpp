// The kit's picture loader: a MAG file streamed from disk through the codec
// into a packed 640 x 400 picture in the kit's memory, and the copy of its
// packed rows into the planes of the draw page.
#include <cstring>

#include "formats/mag_codec.h"
#include "kit/kit.h"
#include "machine/machine.h"

static const long mag_image_bytes = long(mag_image_row_bytes) * mag_image_height;

// The codec reads the file at any offset; the three sections are read
// interleaved, each through a small buffer of the decoder's.
static int file_read(void* context, uint32_t offset, uint8_t* buffer, int count) {
    FILE* file = static_cast<FILE*>(context);
    if (count <= 0 || fseek(file, long(offset), SEEK_SET) != 0) return 0;
    return int(fread(buffer, 1, size_t(count), file));
}

// Each decoded row goes into the packed picture, cut to its 640 x 400 dots;
// what the picture does not cover stays colour 0.
static void put_decoded_row(void* context, int row, const uint8_t* indices, int width) {
    if (row >= mag_image_height) return;
    uint8_t* packed = static_cast<uint8_t*>(context) + long(row) * mag_image_row_bytes;
    if (width > mag_image_width) width = mag_image_width;
    for (int x = 0; x + 1 < width; x += 2)
        packed[x / 2] = uint8_t(indices[x] << 4 | indices[x + 1]);
    if (width & 1) packed[width / 2] = uint8_t(indices[width - 1] << 4);
}

// Reads and decodes into the blocks already taken; the work memory is given
// back before it returns.
static int decode_file(FILE* file, MagImageHeader* header, uint8_t* pixels) {
    MagSource source = {file_read, file};
    MagHeader mag;
    if (mag_read_header(source, &mag) != mag_ok) return kit_bad_data;
    size_t work_size = mag_work_size(mag);
    if (work_size == 0) return kit_bad_data;
    uint8_t* work = static_cast<uint8_t*>(kit_alloc(long(work_size)));
    if (!work) return kit_no_memory;
    memset(pixels, 0, size_t(mag_image_bytes));
    int result = mag_decode(source, mag, work, work_size, put_decoded_row, pixels);
    kit_free(work);
    if (result == mag_no_memory) return kit_no_memory;
    if (result != mag_ok) return kit_bad_data;
    memcpy(header->palette, mag.palette, sizeof header->palette);
    return 0;
}

int mag_image_read(const char* name, MagImageHeader** header, uint8_t** pixels) {
    *header = nullptr;
    *pixels = nullptr;
    // A directory or a device under the name is no picture to open.
    if (dos_file_kind(name) != dos_regular_file) return kit_cannot_open;
    FILE* file = dos_fopen(name, "rb");
    if (!file) return kit_cannot_open;
    MagImageHeader* h = static_cast<MagImageHeader*>(kit_alloc(sizeof(MagImageHeader)));
    uint8_t* p = static_cast<uint8_t*>(kit_alloc(mag_image_bytes));
    int result = h && p ? decode_file(file, h, p) : kit_no_memory;
    fclose(file);
    if (result != 0) {
        mag_image_release(h, p);
        return result;
    }
    *header = h;
    *pixels = p;
    return 0;
}

void packed_row_put(int x, int y, const uint8_t* row, int width) {
    if (y < 0 || y >= mag_image_height || !row) return;
    uint8_t* const* planes = graphics_planes();
    uint8_t* line[plane_count];
    for (int p = 0; p < plane_count; p++) line[p] = planes[p] + y * plane_line_bytes;
    // Dots are gathered into one byte column of the four planes at a time and
    // merged under the mask of the dots that the row covers there.
    int column = -1;
    uint8_t mask = 0;
    uint8_t bits[plane_count] = {};
    auto flush = [&]() {
        if (column < 0) return;
        for (int p = 0; p < plane_count; p++)
            line[p][column] = uint8_t((line[p][column] & ~mask) | (bits[p] & mask));
    };
    for (int i = 0; i < width; i++) {
        int dx = x + i;
        if (dx < 0) continue;
        if (dx >= mag_image_width) break;
        if (dx / 8 != column) {
            flush();
            column = dx / 8;
            mask = 0;
            memset(bits, 0, sizeof bits);
        }
        int color = i & 1 ? row[i / 2] & 0x0F : row[i / 2] >> 4;
        uint8_t bit = uint8_t(0x80 >> (dx % 8));
        mask |= bit;
        for (int p = 0; p < plane_count; p++)
            if (color & (1 << p)) bits[p] |= bit;
    }
    flush();
    graphics_memory_touched();
}

void mag_image_release(MagImageHeader* header, uint8_t* pixels) {
    kit_free(pixels);
    kit_free(header);
}
