// Reading and then saving a pattern file of 27 characters, against reading
// and writing the same bytes with fread and fwrite; the ratio of the two is
// printed at the end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bench/run_times.h"
#include "editor/pattern_store.h"
#include "files/pattern_file.h"
#include "files/pattern_text.h"
#include "input/mouse.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/model.h"

namespace {

// Every wait for the user is answered at once with Enter.
void answering_poll() {
    // A key goes in only when the buffer is empty, so repeated polls never pile up more than one
    // unread Enter.
    if (keyboard_bios.count == 0) input_key(0x1C0D);
}
const Host answering_host = {answering_poll, [] {}, [](int, int) {}, [](int, int) {},
                             [](int status) { return status; }};

std::string dir;
std::string source, copy;

// Must run before either benchmark, since both read source. The program's own writer makes that
// file, its target chosen through save_path.
void prepare() {
    char pattern[] = "/tmp/zired-bench.XXXXXX";
    if (!mkdtemp(pattern)) std::perror("mkdtemp");
    // mkdtemp fills in the X's in place, so the name is taken only after the call.
    dir = pattern;
    source = dir + "/set.ptn";
    copy = dir + "/copy.ptn";
    machine_reset();
    host = &answering_host;
    console_to_stdout = 0;
    mouse_init();
    for (int slot = 0; slot < file_char_count; slot++) {
        for (int i = 0; i < char_bytes; i++) {
            // Slot 2, dot 3 gets (2 + 21) % 16 = 7; any 16 dots in a row hold all 16 values.
            pattern_set.char_images[slot].dots[i] = static_cast<uint8_t>((slot + i * 7) % 16);
        }
    }
    save_count = file_char_count;
    snprintf(save_path, sizeof save_path, "%s", source.c_str());
    write_pattern_file();
    // From here on saves go to copy, so the timed loop leaves source as it was written.
    snprintf(save_path, sizeof save_path, "%s", copy.c_str());
}

void BM_PatternFileReadAndSave(benchmark::State& state) {
    for (auto _ : state) {
        read_pattern_file(source.c_str(), read_palette_and_images);
        write_pattern_file();
    }
}
BENCHMARK(BM_PatternFileReadAndSave);

void BM_FreadAndFwrite(benchmark::State& state) {
    // One fread takes at most 65,536 bytes, so the pattern file has to fit for both runs to move
    // the same data.
    static char bytes[64 * 1024];
    for (auto _ : state) {
        FILE* in = fopen(source.c_str(), "rb");
        size_t n = fread(bytes, 1, sizeof bytes, in);
        fclose(in);
        FILE* out = fopen(copy.c_str(), "wb");
        fwrite(bytes, 1, n, out);
        fclose(out);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_FreadAndFwrite);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    prepare();
    // The names must match the registered functions: a name without a recorded time reads as 0,
    // and no ratio is printed.
    run_with_ratio("BM_PatternFileReadAndSave", "BM_FreadAndFwrite",
                   "pattern file read and save / fread and fwrite: %.1f times\n");
    unlink(source.c_str());
    unlink(copy.c_str());
    // rmdir removes only an empty folder, so both files go first.
    rmdir(dir.c_str());
    return 0;
}
