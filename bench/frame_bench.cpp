// What one frame costs the host: composing the screen (planes through the
// palette, a text screen full of text over them) against a plain copy of the
// same 1,024,000-byte frame, and the fills that repaint the editor's canvas.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "display/pages.h"
#include "display/planar.h"
#include "display/text_layer.h"
#include "formats/sjis.h"
#include "kit/kit.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/model.h"

namespace {

constexpr int frame_pixels = screen_width * screen_height;
uint32_t frame[frame_pixels];
uint32_t copy_of_frame[frame_pixels];

// A busy screen: every dot in its own colour pattern, all 25 text rows full of
// half-width and two-byte characters in several colours.
void busy_screen() {
    machine_reset();
    palette_defaults_load();
    set_graphics_mode(1, 400);
    for (int y = 0; y < screen_height; y++) {
        for (int x = 0; x < screen_width; x++) put_dot(x, y, (x / 3 + y / 5 + x * y) & 15);
    }
    console_print("%c[>1h", 27);
    const char* line = sjis("漢字の表示：ブロック破壊パターン ﾊﾝｶｸ ASCII 0123456789 (L/R) セーブ");
    for (int row = 1; row <= 25; row++) {
        text_cursor_to(1, row);
        set_text_color(row & 7);
        text_print("%.80s", line);
    }
}

void compose_full_frame(benchmark::State& state) {
    busy_screen();
    for (auto _ : state) {
        compose_frame(frame, 1);
        benchmark::DoNotOptimize(frame);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(sizeof frame));
}
BENCHMARK(compose_full_frame);

// The same without any text: the planes through the palette alone.
void compose_frame_without_text(benchmark::State& state) {
    busy_screen();
    text_reset();
    console_print("%c[>1h%c[>5h", 27, 27);
    for (auto _ : state) {
        compose_frame(frame, 0);
        benchmark::DoNotOptimize(frame);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(compose_frame_without_text);

void copy_full_frame(benchmark::State& state) {
    memset(frame, 0x5A, sizeof frame);
    for (auto _ : state) {
        memcpy(copy_of_frame, frame, sizeof frame);
        benchmark::DoNotOptimize(copy_of_frame);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(sizeof frame));
}
BENCHMARK(copy_full_frame);

// The two in turn, each timed on its own: the best time of each gives a ratio
// that stands up to a machine that other work shares.
void compose_against_copy(benchmark::State& state) {
    busy_screen();
    double best_compose = 1e9, best_copy = 1e9;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        compose_frame(frame, 1);
        benchmark::ClobberMemory();
        auto composed = std::chrono::steady_clock::now();
        memcpy(copy_of_frame, frame, sizeof frame);
        benchmark::ClobberMemory();
        auto copied = std::chrono::steady_clock::now();
        best_compose =
            std::min(best_compose, std::chrono::duration<double>(composed - start).count());
        best_copy = std::min(best_copy, std::chrono::duration<double>(copied - composed).count());
    }
    state.counters["compose_us"] = best_compose * 1e6;
    state.counters["copy_us"] = best_copy * 1e6;
    state.counters["ratio"] = best_compose / best_copy;
}
BENCHMARK(compose_against_copy);

void fill_whole_screen(benchmark::State& state) {
    machine_reset();
    int color = 0;
    for (auto _ : state) {
        fill_box(0, 0, 639, 399, color++ & 15);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(fill_whole_screen);

// One repaint of the canvas: the 32 x 32 cell faces of 9 x 9 dots.
void fill_canvas_cells(benchmark::State& state) {
    machine_reset();
    int color = 0;
    for (auto _ : state) {
        for (int y = 0; y < 32; y++) {
            for (int x = 0; x < 32; x++) {
                fill_box(33 + 10 * x, 21 + 10 * y, 41 + 10 * x, 29 + 10 * y, (x + y + color) & 15);
            }
        }
        color++;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(fill_canvas_cells);

// Keeps the best times of compose_against_copy over all its repetitions
// (--benchmark_repetitions) to print their ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            auto compose = run.counters.find("compose_us");
            auto copy = run.counters.find("copy_us");
            if (run.run_type != Run::RT_Iteration || compose == run.counters.end() ||
                copy == run.counters.end())
                continue;
            best_compose_us = std::min(best_compose_us, compose->second.value);
            best_copy_us = std::min(best_copy_us, copy->second.value);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double best_compose_us = 1e9, best_copy_us = 1e9;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(isatty(fileno(stdout)) ? RatioReporter::OO_ColorTabular
                                                  : RatioReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.best_copy_us < 1e9) {
        printf(
            "compose_frame / memcpy of the same frame: %.2f (%.1f us / %.1f us; aim: at most 5)\n",
            reporter.best_compose_us / reporter.best_copy_us, reporter.best_compose_us,
            reporter.best_copy_us);
    }
    benchmark::Shutdown();
    return 0;
}
