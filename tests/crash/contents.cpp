/*
 * Works out which contents a file may hold when its size comes from one version and each block
 * independently from another. One search looks for a content that equals none of the given targets
 * and hands back the size and the version picked per block; the description turns that witness
 * into words. The count multiplies the choices per block instead of searching.
 */
#include "contents.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

// Rounds up, so a last partial block counts: crash_block + 1 bytes give 2 blocks, 0 bytes give
// none.
static size_t block_count(size_t size) {
    return (size + crash_block - 1) / crash_block;
}

// Blocks past the end of the list share its last entry, so the list must not be empty.
static const std::vector<int>& choices_of(const Contents& c, size_t block) {
    return c.blocks[std::min(block, c.blocks.size() - 1)];
}

// Whether block b of a file of size bytes, taken from version v, reads as
// the same block of target t.
static int block_matches(const Contents& c, int v, size_t b, size_t size, const std::string& t) {
    const std::string& from = *c.versions[static_cast<size_t>(v)];
    size_t begin = b * crash_block, end = std::min(size, begin + crash_block);
    for (size_t i = begin; i < end; i++) {
        // A version shorter than the file reads as zeros past its own end.
        char byte = i < from.size() ? from[i] : '\0';
        if (byte != t[i]) return 0;
    }
    return 1;
}

namespace {

// The search for a content that no target matches, block by block: the
// targets still matched are a mask, and what is left to decide depends
// only on the block and the mask.
struct Search {
    const Contents& c;
    const std::vector<const std::string*>& targets;
    size_t size;
    size_t blocks;
    std::map<std::pair<size_t, unsigned>, int> tried;  // (block, mask) that cannot escape
    std::vector<int> picks;

    int escape(size_t b, unsigned mask) {
        if (mask == 0) {
            // No target is left to match, so any choice will do for the remaining blocks and the
            // first is taken.
            for (size_t i = b; i < blocks; i++) picks[i] = choices_of(c, i)[0];
            return 1;
        }
        // A target that still matches after the last block equals the whole content.
        if (b == blocks) return 0;
        if (tried.count({b, mask})) return 0;
        for (int v : choices_of(c, b)) {
            unsigned left = 0;
            for (size_t t = 0; t < targets.size(); t++) {
                if ((mask >> t & 1) && block_matches(c, v, b, size, *targets[t])) left |= 1u << t;
            }
            picks[b] = v;
            if (escape(b + 1, left)) return 1;
        }
        // Only failures are stored, since a success ends the search; without them, shared masks
        // would be searched again for each path leading there.
        tried[{b, mask}] = 0;
        return 0;
    }
};

}  // namespace

int contents_escape(const Contents& c, const std::vector<const std::string*>& targets,
                    Witness* witness) {
    std::vector<size_t> sizes;
    for (int v : c.sizes) sizes.push_back(c.versions[static_cast<size_t>(v)]->size());
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    for (size_t size : sizes) {
        unsigned mask = 0;
        for (size_t t = 0; t < targets.size() && t < 32; t++) {
            // A target of another length differs already; leaving it out also keeps the byte
            // comparison inside the target.
            if (targets[t]->size() == size) mask |= 1u << t;
        }
        Search s{c, targets, size, block_count(size), {}, std::vector<int>(block_count(size))};
        if (s.escape(0, mask)) {
            witness->size = size;
            witness->picks = s.picks;
            return 1;
        }
    }
    return 0;
}

double contents_count(const std::vector<Contents>& options) {
    // Each size with, block by block, the versions that changed the block.
    std::map<size_t, std::vector<std::set<int>>> blocks;
    for (const Contents& c : options) {
        for (int v : c.sizes) {
            size_t size = c.versions[static_cast<size_t>(v)]->size();
            std::vector<std::set<int>>& seen = blocks[size];
            // Options with the same size agree on the block count, so sets already filled stay.
            seen.resize(block_count(size));
            for (size_t b = 0; b < seen.size(); b++) {
                for (int from : choices_of(c, b)) seen[b].insert(from);
            }
        }
    }
    double n = 0;
    for (const auto& [size, seen] : blocks) {
        // Two blocks with 2 and 3 versions give 6 ways; an empty file has no blocks and counts as
        // 1.
        double ways = 1;
        for (const std::set<int>& b : seen) ways *= static_cast<double>(b.size());
        n += ways;
    }
    return n;
}

std::string contents_describe(const Contents& c, const Witness& w) {
    std::string out = std::to_string(w.size) + " bytes";
    size_t b = 0;
    const char* joint = ": ";
    while (b < w.picks.size()) {
        // Neighbouring blocks from one version form a single phrase: picks 2, 2, 5 give "blocks
        // 0-1", then "block 2".
        int v = w.picks[b];
        size_t end = b;
        while (end + 1 < w.picks.size() && w.picks[end + 1] == v) end++;
        const std::string& from = *c.versions[static_cast<size_t>(v)];
        std::string what =
            b * crash_block >= from.size() ? "zeros"
            : c.lines[static_cast<size_t>(v)] == 0
                ? "as on the disk before"
                : "as line " + std::to_string(c.lines[static_cast<size_t>(v)]) + " left them";
        out += joint;
        out += end == b ? "block " + std::to_string(b)
                        : "blocks " + std::to_string(b) + "-" + std::to_string(end);
        out += " " + what;
        joint = ", ";
        b = end + 1;
    }
    return out;
}
