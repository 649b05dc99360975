// The pattern file's reader on any bytes, in each of its three modes: it
// ends, keeps every level and every dot within 0..15, reports only known
// problems on lines of the file, and what it leaves in the store is written
// in the exact layout and reads back unchanged and without a problem. The
// check of a recovery copy takes exactly what a save writes.
#include <cstdint>
#include <cstring>

#include "editor/pattern_store.h"
#include "files/pattern_file.h"
#include "files/pattern_text.h"
#include "tests/fuzz/fuzz_support.h"

static long line_count;
static int problems_heard;

static void on_problem(int problem, int line) {
    FUZZ_CHECK(problem >= 0 && problem < pattern_problem_count);
    FUZZ_CHECK(line >= 1 && line <= line_count);
    problems_heard++;
}

static void check_store_in_range() {
    for (const auto& entry : pattern_set.palette) {
        for (int16_t level : entry) FUZZ_CHECK(level >= 0 && level <= 15);
    }
    for (const CharImage& image : pattern_set.char_images) {
        for (uint8_t dot : image.dots) FUZZ_CHECK(dot <= 15);
    }
}

// A store of its own, different in every slot, so that a read that goes
// astray shows.
static void fill_store() {
    memcpy(pattern_set.palette, default_palette, sizeof pattern_set.palette);
    for (int slot = 0; slot <= undo_slot; slot++) {
        memset(pattern_set.char_images[slot].dots, slot % 16, char_bytes);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string input = fuzz::work_file("input.ptn");
    static const std::string output = fuzz::work_file("output.ptn");
    fuzz::write_bytes(input, data, size);
    // A line may end in CR LF, LF or the end of the text; a CR alone starts
    // no line, so the lines are at most one more than the LFs.
    line_count = 1;
    for (size_t i = 0; i < size; i++) line_count += data[i] == '\n';

    for (int mode : {read_images, read_palette, read_palette_and_images}) {
        fill_store();
        const PatternSet before = pattern_set;
        problems_heard = 0;
        FUZZ_CHECK(read_pattern_file(input.c_str(), mode, on_problem) == 1);
        check_store_in_range();
        // Slots 27 and 28 are never read; mode 0 keeps the palette and mode 2
        // the characters.
        FUZZ_CHECK(memcmp(&pattern_set.char_images[work_slot], &before.char_images[work_slot],
                          2 * char_bytes) == 0);
        if (mode == read_images) {
            FUZZ_CHECK(memcmp(pattern_set.palette, before.palette, sizeof before.palette) == 0);
        }
        if (mode == read_palette) {
            FUZZ_CHECK(memcmp(pattern_set.char_images, before.char_images,
                              sizeof before.char_images) == 0);
        }
    }

    // A text that a save could have written reads without a problem; the
    // check leaves the store as it was.
    const PatternSet read = pattern_set;
    int clean = pattern_text_is_clean(reinterpret_cast<const char*>(data), static_cast<int>(size));
    FUZZ_CHECK(memcmp(&pattern_set, &read, sizeof read) == 0);
    FUZZ_CHECK(!clean || problems_heard == 0);

    // What was read is written with as many characters as the input's size
    // picks, and comes back the same. Reading the written file back is most
    // of a run's time, so most runs write a few characters and one in nine
    // any number of them.
    save_count =
        static_cast<int16_t>(size % 9 == 0 ? 1 + size / 9 % file_char_count : 1 + size % 3);
    FUZZ_CHECK(save_pattern_file(output.c_str()) == pattern_saved);
    FUZZ_CHECK(fuzz::file_size(output) == 244 + 1090L * save_count);
    static char written_text[pattern_text_max_bytes];
    FUZZ_CHECK(format_pattern_text(written_text, sizeof written_text) ==
               static_cast<int>(fuzz::file_size(output)));
    FUZZ_CHECK(pattern_text_is_clean(written_text, static_cast<int>(fuzz::file_size(output))));
    const PatternSet written = pattern_set;
    memset(pattern_set.palette, 0, sizeof pattern_set.palette);
    for (CharImage& image : pattern_set.char_images) memset(image.dots, 0, char_bytes);
    problems_heard = 0;
    line_count = 24 + 33L * save_count + 1;
    FUZZ_CHECK(read_pattern_file(output.c_str(), read_palette_and_images, on_problem) == 1);
    FUZZ_CHECK(problems_heard == 0);
    FUZZ_CHECK(memcmp(pattern_set.palette, written.palette, sizeof written.palette) == 0);
    FUZZ_CHECK(memcmp(pattern_set.char_images, written.char_images,
                      static_cast<size_t>(save_count) * char_bytes) == 0);
    return 0;
}
