// The kit's memory manager: first-fit blocks inside the area it was handed.
#include <cstddef>

#include "platform/kit.h"

enum { kit_block_count = 16 };

struct KitBlock {
    long start, size;
};

static uint8_t* area;
static long area_size;
static KitBlock blocks[kit_block_count];
static int block_count;

void kit_memory_attach(void* segment, long paragraphs) {
    area = static_cast<uint8_t*>(segment);
    area_size = paragraphs * 16;
    block_count = 0;
}

void kit_memory_detach() {
    if (block_count == 0) {
        area = nullptr;
        area_size = 0;
    }
}

void* kit_alloc(long bytes) {
    long size = (bytes + 15) / 16 * 16;
    if (!area || size <= 0 || block_count == kit_block_count) return nullptr;
    long start = 0;
    int at = 0;
    for (; at < block_count; at++) {
        if (blocks[at].start - start >= size) break;
        start = blocks[at].start + blocks[at].size;
    }
    if (start + size > area_size) return nullptr;
    for (int i = block_count; i > at; i--) blocks[i] = blocks[i - 1];
    blocks[at] = {start, size};
    block_count++;
    return area + start;
}

void kit_free(void* block) {
    if (!block || !area) return;
    long start = static_cast<uint8_t*>(block) - area;
    for (int i = 0; i < block_count; i++) {
        if (blocks[i].start != start) continue;
        for (int j = i; j + 1 < block_count; j++) blocks[j] = blocks[j + 1];
        block_count--;
        return;
    }
}
