// machine/dos/: the DOS services that machine.h declares (files on the
// host's file system, text streams, far memory, exit and the break), and the
// block lists of far memory below.
//
// Memory handed out in whole paragraphs, first fit, from an area of a fixed
// size: DOS's far memory and the kit's memory area both keep their blocks so.
#pragma once

enum { block_list_capacity = 16 };

struct BlockList {
    long start[block_list_capacity];  // in address order
    long size[block_list_capacity];
    int count;
};

// The offset of a new block of at least bytes within area_size bytes, or -1
// when it does not fit.
long block_list_take(BlockList* list, long area_size, long bytes);
// Gives back the block at offset start; nothing when no block starts there.
void block_list_give(BlockList* list, long start);
