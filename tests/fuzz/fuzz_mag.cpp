// The MAG decoder on any bytes, over memory and through the kit's picture
// loader: a header it takes describes a frame of its own size, the decoder
// hands over the rows in order with colours 0..15, refuses too little work
// memory, and the kit's loader gives all of its memory back whatever happens.
#include <cstdint>
#include <cstring>
#include <vector>

#include "formats/mag_codec.h"
#include "kit/kit.h"
#include "tests/fuzz/fuzz_support.h"

// The decoder needs about 17 rows of the picture; a header that asks for far
// more work than a picture of the widest frame is left at the header.
static const size_t work_limit = 64u << 20;
static const long kit_area_bytes = 256'000;
alignas(16) static uint8_t kit_area[kit_area_bytes];

struct RowCheck {
    const MagHeader* header;
    int next_row;
};

static void check_row(void* context, int row, const uint8_t* indices, int width) {
    RowCheck* check = static_cast<RowCheck*>(context);
    FUZZ_CHECK(row == check->next_row);
    FUZZ_CHECK(row < check->header->height);
    FUZZ_CHECK(width == check->header->width);
    for (int x = 0; x < width; x++) FUZZ_CHECK(indices[x] <= 15);
    check->next_row++;
}

static void decode_in_memory(const uint8_t* data, size_t size) {
    MagMemory memory = {data, size};
    MagSource source = mag_memory_source(&memory);
    MagHeader header;
    int read = mag_read_header(source, &header);
    FUZZ_CHECK(read == mag_ok || read == mag_bad_data);
    if (read != mag_ok) return;
    FUZZ_CHECK(header.width == header.x2 - header.x1 + 1 && header.width >= 1);
    FUZZ_CHECK(header.height == header.y2 - header.y1 + 1 && header.height >= 1);
    size_t work_size = mag_work_size(header);
    FUZZ_CHECK(work_size > 0);
    if (work_size > work_limit) return;
    static std::vector<uint8_t> work;
    work.assign(work_size, 0xA5);
    RowCheck check = {&header, 0};
    FUZZ_CHECK(mag_decode(source, header, work.data(), work_size - 1, check_row, &check) ==
               mag_no_memory);
    FUZZ_CHECK(check.next_row == 0);
    int decoded = mag_decode(source, header, work.data(), work_size, check_row, &check);
    FUZZ_CHECK(decoded == mag_ok || decoded == mag_bad_data);
    if (decoded == mag_ok) FUZZ_CHECK(check.next_row == header.height);
}

static void read_through_the_kit(const uint8_t* data, size_t size) {
    static const std::string path = fuzz::work_file("picture.mag");
    fuzz::write_bytes(path, data, size);
    kit_memory_attach(kit_area, kit_area_bytes / 16);
    MagImageHeader* header = nullptr;
    uint8_t* pixels = nullptr;
    int read = mag_image_read(path.c_str(), &header, &pixels);
    FUZZ_CHECK(read == 0 || read == kit_no_memory || read == kit_bad_data);
    FUZZ_CHECK((read == 0) == (header != nullptr && pixels != nullptr));
    if (read == 0) mag_image_release(header, pixels);
    // Everything has been given back: the whole area can be taken at once.
    void* all = kit_alloc(kit_area_bytes);
    FUZZ_CHECK(all != nullptr);
    kit_free(all);
    kit_memory_detach();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    decode_in_memory(data, size);
    read_through_the_kit(data, size);
    return 0;
}
