// The headless start: from the program's entry through the options, the work
// memory, the mouse check and a full 27-character pattern file to the
// summary, its confirmation and the shutdown that follows it for now.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "machine/host.h"
#include "machine/machine.h"
#include "machine/model.h"
#include "startup/shutdown.h"
#include "startup/start_editor.h"

namespace {

// A pattern file as the writer lays it out, with every dot set.
void write_pattern_file_of_27(const char* path) {
    FILE* f = fopen(path, "wb");
    fputs("\r\n.palette\r\n\r\n", f);
    for (int i = 0; i < 16; i++) fprintf(f, "%2d,%2d,%2d,%2d\r\n", i, i, 15 - i, i / 2);
    fputs("\r\n/\r\n\r\n.bitdata\r\n\r\n", f);
    for (int c = 0; c < 27; c++) {
        for (int y = 0; y < 32; y++) {
            for (int x = 0; x < 32; x++) fprintf(f, "%X", (x + y + c) & 15);
            fputs("\r\n", f);
        }
        fputs("\r\n", f);
    }
    fputs("/\r\n", f);
    fclose(f);
}

void BM_StartToConfirmation(benchmark::State& state) {
    char directory[] = "/tmp/zired-bench.XXXXXX";
    if (!mkdtemp(directory) || chdir(directory) != 0) {
        state.SkipWithError("no work directory");
        return;
    }
    write_pattern_file_of_27("vodad.ptn");
    console_to_stdout = 0;
    char program[] = "/opt/zired/bin/zired";
    char* argv[] = {program, nullptr};
    for (auto _ : state) {
        machine_reset();
        input_key(0x1C0D);  // Enter, waiting at the confirmation
        benchmark::DoNotOptimize(start_editor(1, argv));
        shutdown();
    }
    remove("vodad.ptn");
    rmdir(directory);
}
BENCHMARK(BM_StartToConfirmation)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
