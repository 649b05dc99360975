// The kit's memory manager: first-fit blocks inside the area it was handed.
#include "platform/block_list.h"
#include "platform/kit.h"

// Turns offsets from the block list into pointers within the attached area; until
// kit_memory_attach runs, kit_alloc returns null.
static uint8_t* area;
static long area_size;
static BlockList blocks;

void kit_memory_attach(void* segment, long paragraphs) {
    area = static_cast<uint8_t*>(segment);
    area_size = paragraphs * 16;
    blocks.count = 0;
}

void kit_memory_detach() {
    // The area stays attached while blocks are out, so kit_free can still work out their offsets.
    if (blocks.count == 0) {
        area = nullptr;
        area_size = 0;
    }
}

void* kit_alloc(long bytes) {
    if (!area) return nullptr;
    long start = block_list_take(&blocks, area_size, bytes);
    return start < 0 ? nullptr : area + start;
}

void kit_free(void* block) {
    if (block && area) block_list_give(&blocks, static_cast<uint8_t*>(block) - area);
}
