/*
 * Builds the byte strings a file may hold out of its versions, and shows such a string as a
 * command prints it. candidates_of goes through each Contents and its sizes, picks a version per
 * block through choices_at, and has assemble turn the picks into bytes. view_through works apart
 * from that: it hands bytes to the command in a temporary file and remembers the answer.
 */
#include "views.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>

// Bytes that the picked version is too short to give stay zero; the result is w.size long all the
// same.
static std::string assemble(const Contents& c, const Witness& w) {
    std::string data(w.size, '\0');
    for (size_t b = 0; b < w.picks.size(); b++) {
        const std::string& from = *c.versions[static_cast<size_t>(w.picks[b])];
        size_t begin = b * crash_block;
        for (size_t i = begin; i < begin + crash_block && i < w.size && i < from.size(); i++) {
            data[i] = from[i];
        }
    }
    return data;
}

// Blocks past the end of c.blocks share its last entry, which must therefore exist.
static const std::vector<int>& choices_at(const Contents& c, size_t b) {
    return c.blocks[b < c.blocks.size() ? b : c.blocks.size() - 1];
}

// sampled is set to 1 but never cleared, so the caller sets it to 0 first.
std::vector<Candidate> candidates_of(const std::vector<Contents>& options, int* sampled) {
    std::vector<Candidate> out;
    std::set<std::string> seen;
    auto add = [&](const Contents& c, const Witness& w) {
        std::string data = assemble(c, w);
        // Different picks can give equal bytes; the first witness found stands for them, across
        // all options.
        if (seen.insert(data).second) out.push_back({data, w});
    };
    // The fixed seed makes the draws repeat from call to call.
    std::mt19937 random(4242);
    for (const Contents& c : options) {
        for (int v : c.sizes) {
            Witness w;
            w.size = c.versions[static_cast<size_t>(v)]->size();
            size_t blocks = (w.size + crash_block - 1) / crash_block;
            // A double, since the product can outgrow an integer. With two choices a block, 8
            // blocks give 256 ways and are all tried; 9 give 512 and are sampled.
            double ways = 1;
            for (size_t b = 0; b < blocks; b++)
                ways *= static_cast<double>(choices_at(c, b).size());
            if (ways <= view_tries) {
                // Every combination, counted out block by block.
                std::vector<size_t> at(blocks, 0);
                for (;;) {
                    w.picks.assign(blocks, 0);
                    for (size_t b = 0; b < blocks; b++) w.picks[b] = choices_at(c, b)[at[b]];
                    add(c, w);
                    // Counts like an odometer with block 0 fastest: for 2 and 3 choices, (0,0),
                    // (1,0), (0,1) and so on, six in all. A carry out of the last block ends it.
                    size_t b = 0;
                    while (b < blocks && ++at[b] == choices_at(c, b).size()) at[b++] = 0;
                    if (b == blocks) break;
                }
                continue;
            }
            *sampled = 1;
            // The first and the last choice of every block, then each block
            // of one swapped for the other's, then a random draw.
            for (int end = 0; end < 2; end++) {
                w.picks.assign(blocks, 0);
                for (size_t b = 0; b < blocks; b++) {
                    w.picks[b] = end ? choices_at(c, b).back() : choices_at(c, b).front();
                }
                add(c, w);
                for (size_t b = 0; b < blocks; b++) {
                    Witness one = w;
                    one.picks[b] = end ? choices_at(c, b).front() : choices_at(c, b).back();
                    add(c, one);
                }
            }
            for (int k = 0; k < view_tries; k++) {
                for (size_t b = 0; b < blocks; b++) {
                    const std::vector<int>& ch = choices_at(c, b);
                    w.picks[b] = ch[random() % ch.size()];
                }
                add(c, w);
            }
        }
    }
    return out;
}

std::string view_through(const std::string& command, const std::string& data) {
    static std::map<std::string, std::string> seen;
    auto hit = seen.find(data);
    if (hit != seen.end()) return hit->second;
    char path[] = "/tmp/crash-view.XXXXXX";
    int fd = mkstemp(path);
    // Stays the answer when the temporary file or the pipe cannot be made.
    std::string out = "(the command could not be run)";
    if (fd >= 0) {
        size_t at = 0;
        while (at < data.size()) {
            ssize_t n = write(fd, data.data() + at, data.size() - at);
            if (n <= 0) break;
            at += static_cast<size_t>(n);
        }
        close(fd);
        std::string line = command + " " + path + " 2> /dev/null";
        if (FILE* p = popen(line.c_str(), "r")) {
            out.clear();
            char buffer[65536];
            size_t n;
            while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
            // A nonzero exit discards whatever was printed.
            if (pclose(p) != 0) out = "(the command failed)";
        }
        unlink(path);
    }
    // Failure texts are remembered too, so a failed view is not retried.
    seen[data] = out;
    return out;
}
