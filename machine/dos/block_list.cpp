/*
 * Allocates first fit from a table sorted by address. Free space is not recorded: it is whatever
 * lies between neighbouring blocks, so gaps merge by themselves once a block's entry is removed.
 */
#include "machine/dos/block_list.h"

long block_list_take(BlockList* list, long area_size, long bytes) {
    long size = (bytes + 15) / 16 * 16;
    if (bytes <= 0 || list->count == block_list_capacity) return -1;
    long start = 0;
    int at = 0;
    for (; at < list->count; at++) {
        // With blocks at 0 and 64, each of 32 bytes, a request for 20 rounds up to 32 and takes
        // offset 32.
        if (list->start[at] - start >= size) break;
        start = list->start[at] + list->size[at];
    }
    if (start + size > area_size) return -1;
    for (int i = list->count; i > at; i--) {
        list->start[i] = list->start[i - 1];
        list->size[i] = list->size[i - 1];
    }
    list->start[at] = start;
    list->size[at] = size;
    list->count++;
    return start;
}

void block_list_give(BlockList* list, long start) {
    for (int i = 0; i < list->count; i++) {
        if (list->start[i] != start) continue;
        for (int j = i; j + 1 < list->count; j++) {
            list->start[j] = list->start[j + 1];
            list->size[j] = list->size[j + 1];
        }
        list->count--;
        return;
    }
}
