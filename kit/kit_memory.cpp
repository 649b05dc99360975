// The kit's memory manager: first-fit blocks inside the area it was handed.
#include "kit/kit.h"
#include "machine/dos/block_list.h"

static uint8_t* area;
static long area_size;
static BlockList blocks;
static long share_limit = -1;  // bytes; -1 for the whole area

// The machine's setting ZIRED_KIT_MEMORY: the kit then manages at most
// this much of the area it is handed, as a kit built for less memory would.
void kit_memory_limit(long bytes) {
    share_limit = bytes;
}

void kit_memory_attach(void* segment, long paragraphs) {
    area = static_cast<uint8_t*>(segment);
    area_size = paragraphs * 16;
    if (share_limit >= 0 && share_limit < area_size) area_size = share_limit / 16 * 16;
    blocks.count = 0;
}

void kit_memory_detach() {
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
