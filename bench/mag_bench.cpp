// Decoding a 640 x 400 MAG picture, made by our own encoder, from memory
// through mag_decode, against a memcpy of the decoded picture (640 x 400
// colour indices, one byte a dot, as the decoder hands them out). Two
// pictures: noise, which the encoder cannot shorten, and a structured one of
// flat areas, bands and patterns, like the editor's background.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "formats/mag_codec.h"

namespace {

constexpr int width = 640, height = 400;
constexpr int dots = width * height;

struct Picture {
    const char* name;
    std::vector<uint8_t> indices;  // what was encoded
    std::vector<uint8_t> file;     // the MAG file
};

uint8_t decoded[dots];
uint8_t copy_of_decoded[dots];

std::vector<uint8_t> noise() {
    std::vector<uint8_t> v(dots);
    uint32_t state = 12345;
    for (uint8_t& dot : v) {
        state = state * 1664525u + 1013904223u;
        dot = static_cast<uint8_t>(state >> 28);
    }
    return v;
}

// Flat boxes, horizontal bands, a checkerboard, dithering and diagonal lines.
std::vector<uint8_t> structured() {
    std::vector<uint8_t> v(dots);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            uint8_t c = 0;
            if (y < 100) {
                c = static_cast<uint8_t>(1 + y / 25);
            } else if (x < 320 && y < 250) {
                c = ((x / 8 + y / 8) & 1) ? 7 : 8;
            } else if (x >= 320 && y < 250) {
                c = static_cast<uint8_t>(((x + y) & 1) ? 9 : 10);
            } else if ((x + y) % 16 == 0 || (x - y + 800) % 32 == 0) {
                c = 15;
            } else {
                c = static_cast<uint8_t>(11 + x / 160);
            }
            v[y * width + x] = c;
        }
    }
    return v;
}

Picture make_picture(const char* name, std::vector<uint8_t> indices) {
    uint8_t levels[16][3];
    for (int i = 0; i < 16; i++) {
        levels[i][0] = static_cast<uint8_t>(i);
        levels[i][1] = static_cast<uint8_t>(15 - i);
        levels[i][2] = static_cast<uint8_t>(i / 2);
    }
    std::vector<uint8_t> file(mag_encode_bound(width, height, 0));
    long size =
        mag_encode(indices.data(), width, height, 0, 0, levels, "", file.data(), file.size());
    if (size <= 0) {
        fprintf(stderr, "mag_bench: the encoder failed on the %s picture\n", name);
        file.clear();
    } else {
        file.resize(static_cast<size_t>(size));
    }
    return {name, std::move(indices), std::move(file)};
}

Picture pictures[2];

void put_row(void* context, int row, const uint8_t* indices, int w) {
    memcpy(static_cast<uint8_t*>(context) + row * width, indices, static_cast<size_t>(w));
}

// One whole decode, header included, as the picture loader does it.
int decode(const Picture& picture, uint8_t* work, size_t work_size) {
    MagMemory memory = {picture.file.data(), picture.file.size()};
    MagSource source = mag_memory_source(&memory);
    MagHeader header;
    if (mag_read_header(source, &header) != mag_ok) return mag_bad_data;
    return mag_decode(source, header, work, work_size, put_row, decoded);
}

// Decode and copy in turn, each timed on its own: the best time of each
// gives a ratio that stands up to a machine that other work shares.
void decode_against_copy(benchmark::State& state) {
    const Picture& picture = pictures[state.range(0)];
    uint8_t work[16 * 1024];
    if (picture.file.empty() || decode(picture, work, sizeof work) != mag_ok ||
        memcmp(decoded, picture.indices.data(), dots) != 0) {
        state.SkipWithError("the picture does not decode to what was encoded");
        return;
    }
    double best_decode = 1e9, best_copy = 1e9;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(decode(picture, work, sizeof work));
        benchmark::ClobberMemory();
        auto done = std::chrono::steady_clock::now();
        memcpy(copy_of_decoded, decoded, dots);
        benchmark::DoNotOptimize(copy_of_decoded);
        benchmark::ClobberMemory();
        auto copied = std::chrono::steady_clock::now();
        best_decode = std::min(best_decode, std::chrono::duration<double>(done - start).count());
        best_copy = std::min(best_copy, std::chrono::duration<double>(copied - done).count());
    }
    state.SetLabel(picture.name);
    state.counters["file_bytes"] = static_cast<double>(picture.file.size());
    state.counters["decode_us"] = best_decode * 1e6;
    state.counters["copy_us"] = best_copy * 1e6;
    state.counters["ratio"] = best_decode / best_copy;
}
BENCHMARK(decode_against_copy)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The best times of one picture over all repetitions, and its file's size.
struct Best {
    double decode_us = 1e9, copy_us = 1e9, file_bytes = 0;
};

// Keeps each picture's best times to print their ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            auto decode = run.counters.find("decode_us");
            auto copy = run.counters.find("copy_us");
            auto bytes = run.counters.find("file_bytes");
            if (run.run_type != Run::RT_Iteration || decode == run.counters.end() ||
                copy == run.counters.end() || bytes == run.counters.end())
                continue;
            Best& best = bests[run.report_label];
            best.decode_us = std::min(best.decode_us, decode->second.value);
            best.copy_us = std::min(best.copy_us, copy->second.value);
            best.file_bytes = bytes->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, Best> bests;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    pictures[0] = make_picture("noise", noise());
    pictures[1] = make_picture("structured", structured());
    RatioReporter reporter(isatty(fileno(stdout)) ? RatioReporter::OO_ColorTabular
                                                  : RatioReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [name, best] : reporter.bests) {
        printf(
            "mag_decode of the %s 640x400 picture (%.0f bytes) / memcpy of it: %.2f "
            "(%.1f us / %.1f us)\n",
            name.c_str(), best.file_bytes, best.decode_us / best.copy_us, best.decode_us,
            best.copy_us);
    }
    benchmark::Shutdown();
    return 0;
}
