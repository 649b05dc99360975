/*
 * Turns what a replayed run has not yet synced into the disk states a crash may leave.
 * disk_choices lists the ways pending changes of names, and on ext4 of sizes, survive; a caller
 * hands each Choice to folders_after for the folders' entries and to contents_of for what one file
 * may hold. A Choice refers to changes and versions by index, and Contents points at strings
 * inside the model, so both hold only until the model next changes.
 */
#include "disk_states.h"

#include <algorithm>
#include <random>

// Indexed by Model, so the order must be that of the enum.
const char* const model_names_shown[model_count] = {"weak model", "ext4 (data=ordered)"};

// Beyond this many pending changes of names, the weak model tries a sample
// of the ways to lose them.
static const int exhaustive_changes = 12;
// As many as 2^12, the most the exhaustive way makes; raising exhaustive_changes by one doubles
// that way's work.
static const int sampled_choices = 4096;

static std::string lines_of(const FileModel& m, const std::vector<size_t>& which) {
    std::string out;
    for (size_t i : which) out += (out.empty() ? "" : ", ") + std::to_string(m.changes[i].line);
    return out;
}

static std::vector<Choice> weak_choices(const FileModel& m, int* sampled) {
    std::vector<size_t> pending;
    for (size_t i = 0; i < m.changes.size(); i++) {
        if (!m.changes[i].durable_weak) pending.push_back(i);
    }
    std::vector<std::vector<char>> picks;
    size_t n = pending.size();
    // With nothing pending the loop still runs once, so there is at least one choice. Bit i stands
    // for pending[i]: of three changes, bits 5 keeps the first and third and loses the second.
    if (n <= exhaustive_changes) {
        for (unsigned bits = 0; bits < 1u << n; bits++) {
            std::vector<char> p(n);
            for (size_t i = 0; i < n; i++) p[i] = bits >> i & 1;
            picks.push_back(p);
        }
    } else {
        *sampled = 1;
        // The telling cases come first and do not depend on chance: all kept, all lost, then each
        // change lost alone and kept alone. 13 pending changes give 2 + 26 + 4096 choices.
        picks.push_back(std::vector<char>(n, 1));
        picks.push_back(std::vector<char>(n, 0));
        for (size_t i = 0; i < n; i++) {
            std::vector<char> one(n, 1), other(n, 0);
            one[i] = 0;
            other[i] = 1;
            picks.push_back(one);
            picks.push_back(other);
        }
        // A fixed seed, so that two runs over one recording try the same sample.
        std::mt19937 random(12345);
        for (int k = 0; k < sampled_choices; k++) {
            std::vector<char> p(n);
            for (size_t i = 0; i < n; i++) p[i] = random() & 1;
            picks.push_back(p);
        }
    }
    std::vector<Choice> choices;
    for (const std::vector<char>& p : picks) {
        Choice c;
        // Changes already durable stay at 1; only the pending ones are overwritten below.
        c.applied.assign(m.changes.size(), 1);
        std::vector<size_t> lost;
        for (size_t i = 0; i < n; i++) {
            c.applied[pending[i]] = p[i];
            if (!p[i]) lost.push_back(pending[i]);
        }
        if (!lost.empty()) c.told = "the names of line " + lines_of(m, lost) + " lost";
        choices.push_back(c);
    }
    return choices;
}

// On ext4 the journal keeps a prefix of the changes of names and sizes made
// since the last fsync.
static std::vector<Choice> ext4_choices(const FileModel& m) {
    struct Item {
        int sequence;
        int change;  // or -1 for a size
        int inode, version;
    };
    std::vector<Item> items;
    for (size_t i = 0; i < m.changes.size(); i++) {
        if (!m.changes[i].durable_ext4)
            items.push_back({m.changes[i].sequence, static_cast<int>(i), -1, -1});
    }
    for (size_t f = 0; f < m.inodes.size(); f++) {
        const std::vector<Version>& p = m.inodes[f].pending;
        for (size_t v = 0; v < p.size(); v++) {
            // Only versions made by resize are items here. A plain write, even one that grows the
            // file, is left to contents_of, which tries each count of versions the choice allows.
            if (p[v].resizes && !p[v].journaled) {
                items.push_back({p[v].sequence, -1, static_cast<int>(f), static_cast<int>(v)});
            }
        }
    }
    // Names and data draw their numbers from one counter, so no two items tie and the order is
    // that of the calls.
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return a.sequence < b.sequence; });
    std::vector<Choice> choices;
    // The first k items are kept: two items give three choices, none, the first, and both.
    for (size_t k = 0; k <= items.size(); k++) {
        Choice c;
        c.applied.assign(m.changes.size(), 1);
        for (size_t f = 0; f < m.inodes.size(); f++) {
            // Sizes an earlier fsync committed are kept wherever the journal is cut.
            const std::vector<Version>& p = m.inodes[f].pending;
            for (size_t v = 0; v < p.size(); v++) {
                if (p[v].resizes && p[v].journaled)
                    c.resized.insert({static_cast<int>(f), static_cast<int>(v)});
            }
        }
        for (size_t i = 0; i < items.size(); i++) {
            const Item& it = items[i];
            if (it.change >= 0) c.applied[static_cast<size_t>(it.change)] = i < k;
            if (it.change < 0 && i < k) c.resized.insert({it.inode, it.version});
        }
        if (k < items.size()) {
            int line = items[k].change >= 0 ? m.changes[static_cast<size_t>(items[k].change)].line
                                            : m.inodes[static_cast<size_t>(items[k].inode)]
                                                  .pending[static_cast<size_t>(items[k].version)]
                                                  .line;
            c.told = "the journal cut before line " + std::to_string(line);
        }
        choices.push_back(c);
    }
    return choices;
}

Folders folders_after(const FileModel& m, const Choice& c, Model model) {
    Folders folders = m.base;
    folders.resize(m.inodes.size());
    // Changes are applied in the order made, over the entries as the window began. All entries of
    // one change go together, so a rename is never half done; erasing a name whose creation was
    // lost does nothing.
    for (size_t i = 0; i < m.changes.size(); i++) {
        const NameChange& change = m.changes[i];
        int durable = model == weak_model ? change.durable_weak : change.durable_ext4;
        if (!durable && !c.applied[i]) continue;
        for (const NameChange::Entry& e : change.entries) {
            std::map<std::string, int>& dir = folders[static_cast<size_t>(e.folder)];
            if (e.inode < 0) {
                dir.erase(e.name);
            } else {
                dir[e.name] = e.inode;
            }
        }
    }
    return folders;
}

// Whether version v (1 on: pending[v - 1]) may have changed block b.
static int touches(const Inode& f, int v, size_t b) {
    const Version& p = f.pending[static_cast<size_t>(v - 1)];
    // Bytes 4000 to 5000 touch blocks 0 and 1 but not 2. The last test keeps an empty range inside
    // a block from counting.
    return p.begin < (b + 1) * crash_block && p.end > b * crash_block && p.begin < p.end;
}

// The versions up to last whose block b may differ: the disk's, and each
// that changed it.
static std::vector<int> block_choices(const Inode& f, size_t b, int last) {
    // The list ascends, so its last element is the newest version that changed the block;
    // contents_of relies on this.
    std::vector<int> choices = {0};
    for (int v = 1; v <= last; v++) {
        if (touches(f, v, b)) choices.push_back(v);
    }
    return choices;
}

// What a file may hold under the model and the choice: one Contents, or on
// ext4 one for each number of its versions whose appended data is kept.
std::vector<Contents> contents_of(const FileModel& m, int inode, const Choice& c, Model model) {
    const Inode& f = m.inodes[static_cast<size_t>(inode)];
    Contents base;
    base.versions.push_back(&f.durable);
    base.lines.push_back(0);
    size_t blocks = (f.durable.size() + crash_block - 1) / crash_block;
    for (const Version& v : f.pending) {
        base.versions.push_back(&v.data);
        base.lines.push_back(v.line);
        // The longest version sets the count, so blocks that a later truncation cut off are still
        // listed.
        blocks = std::max(blocks, (v.data.size() + crash_block - 1) / crash_block);
    }
    int last = static_cast<int>(f.pending.size());
    if (model == weak_model) {
        for (int v = 0; v <= last; v++) base.sizes.push_back(v);
        for (size_t b = 0; b < blocks; b++) base.blocks.push_back(block_choices(f, b, last));
        base.blocks.push_back({0});
        return {base};
    }
    // The size comes from a version between low and high. Index v in pending is version v + 1: a
    // committed resize needs at least v + 1, a lost one allows at most v. For a write, a
    // truncation and a write, low and high are 2 and 3 with the truncation kept, 0 and 1 with it
    // lost.
    int low = 0, high = last;
    for (int v = 0; v < last; v++) {
        if (!f.pending[static_cast<size_t>(v)].resizes) continue;
        if (c.resized.count({inode, v})) {
            low = std::max(low, v + 1);
        } else {
            high = std::min(high, v);
        }
    }
    for (size_t i = 0; i < m.changes.size(); i++) {
        const NameChange& change = m.changes[i];
        // A kept rename over an existing name brings along all data written to the moved file
        // before it.
        if (change.flushes != inode || !(change.durable_ext4 || c.applied[i])) continue;
        for (int v = 0; v < last; v++) {
            if (f.pending[static_cast<size_t>(v)].sequence < change.sequence)
                low = std::max(low, v + 1);
        }
    }
    // With low no higher than high, the loop below gives at least one Contents.
    low = std::min(low, high);
    // Blocks that held data at the last fsync are written in place, in no
    // order; those past them come with the size that covers them.
    size_t in_place = (f.durable.size() + crash_block - 1) / crash_block;
    std::vector<Contents> out;
    for (int j = low; j <= high; j++) {
        Contents one = base;
        one.sizes = {j};
        for (size_t b = 0; b < blocks; b++) {
            // A block written in place may already hold a version newer than the size j; one past
            // the old end holds just the newest version up to j.
            std::vector<int> choices = block_choices(f, b, b < in_place ? high : j);
            if (b >= in_place) choices = {choices.back()};
            one.blocks.push_back(choices);
        }
        one.blocks.push_back({0});
        out.push_back(one);
    }
    return out;
}

// sampled is set to 1 when a sample was taken and otherwise left alone, so a caller can gather it
// over many calls.
std::vector<Choice> disk_choices(const FileModel& m, Model model, int* sampled) {
    return model == weak_model ? weak_choices(m, sampled) : ext4_choices(m);
}
