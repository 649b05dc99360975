// One write of the recovery copy: the set as a save writes it, into the
// state folder as a new file put in place once it is on the disk (fsync of
// the file, rename, fsync of the folder), against the plainest write that
// is as safe: fwrite, fsync, rename and fsync of the folder of the same
// bytes. The ratio of the two is printed at the end.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/run_times.h"
#include "editor/pattern_store.h"
#include "files/pattern_text.h"
#include "files/recovery.h"
#include "files/saved_set.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/model.h"

namespace {

std::string dir;
char text[pattern_text_max_bytes];
int length;

void prepare() {
    char pattern[] = "/tmp/zired-bench.XXXXXX";
    if (!mkdtemp(pattern)) std::perror("mkdtemp");
    dir = pattern;
    setenv("XDG_STATE_HOME", (dir + "/state").c_str(), 1);
    machine_reset();
    console_to_stdout = 0;
    for (int slot = 0; slot < file_char_count; slot++) {
        for (int i = 0; i < char_bytes; i++) {
            pattern_set.char_images[slot].dots[i] = static_cast<uint8_t>((slot + i * 7) % 16);
        }
    }
    save_count = file_char_count;
    snprintf(save_path, sizeof save_path, "%s/set.ptn", dir.c_str());
    remember_saved_set();
    recovery_start();
    length = format_pattern_text(text, sizeof text);
}

// Each write follows a change, as in the editor: one dot of the set.
void BM_RecoveryWrite(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        uint8_t& dot = pattern_set.char_images[0].dots[0];
        dot = static_cast<uint8_t>(1 + n++ % 15);
        recovery_write_now();
    }
}
BENCHMARK(BM_RecoveryWrite);

void BM_FwriteFsyncRename(benchmark::State& state) {
    std::string temp = dir + "/plain.tmp", name = dir + "/plain.ptn";
    for (auto _ : state) {
        FILE* out = fopen(temp.c_str(), "wb");
        fwrite(text, 1, static_cast<size_t>(length), out);
        fflush(out);
        fsync(fileno(out));
        fclose(out);
        rename(temp.c_str(), name.c_str());
        int folder = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
        fsync(folder);
        close(folder);
    }
}
BENCHMARK(BM_FwriteFsyncRename);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    prepare();
    run_with_ratio("BM_RecoveryWrite", "BM_FwriteFsyncRename",
                   "recovery write / fwrite, fsync and rename: %.2f times\n");
    // Given back as the program's end does: the copy and its lock go.
    recovery_store_end();
    std::error_code failed;
    std::filesystem::remove_all(dir, failed);
    return failed ? 1 : 0;
}
