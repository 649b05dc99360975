// What a file may hold after a crash, and whether it may hold something
// other than a few given texts. A file's versions are what its last fsync
// left (version 0) and its content after each later change. Block by block
// (4096 bytes), a crash keeps any version of the blocks it allows, and the
// size of one of the versions it allows; a block past the end of the
// version it comes from is zeros.
#pragma once
#include <string>
#include <vector>

enum { crash_block = 4096 };

struct Contents {
    std::vector<const std::string*> versions;
    std::vector<int> lines;  // of the call that made each version; 0 for the disk's
    // The versions a size may come from, and for each block those its bytes
    // may come from, each version that changed it once (every block past the
    // listed ones: the last list).
    std::vector<int> sizes;
    std::vector<std::vector<int>> blocks;
};

// A content that is none of the targets: its size and, block by block, the
// version its bytes come from.
struct Witness {
    size_t size = 0;
    std::vector<int> picks;
};

// 1 and a witness when the file may hold a content that is none of targets.
int contents_escape(const Contents& c, const std::vector<const std::string*>& targets,
                    Witness* witness);
// How many different contents a file may hold, given as one or more lists
// of what it may hold.
double contents_count(const std::vector<Contents>& options);
// "12288 bytes: blocks 0-1 as line 87 wrote them, block 2 zeros".
std::string contents_describe(const Contents& c, const Witness& w);
