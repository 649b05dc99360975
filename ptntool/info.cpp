// info: what a pattern file gives the editor, and what the editor's reader
// passes over in it, line by line.
#include <cstdio>
#include <cstring>

#include "editor/pattern_store.h"
#include "ptntool/commands.h"
#include "ptntool/tool.h"

// The reader only ever stores levels 0..15 and dots 0..15, so these mark
// what the file does not give.
enum { level_not_given = -1, dot_not_given = 0xFF };

int run_info(const CommandLine& line) {
    const std::string& path = line.words[0];
    for (auto& entry : pattern_set.palette) {
        for (int16_t& level : entry) level = level_not_given;
    }
    for (int slot = 0; slot < file_char_count; slot++) {
        memset(pattern_set.char_images[slot].dots, dot_not_given, char_bytes);
    }
    std::string failure = read_pattern_set(path);
    if (!failure.empty()) return fail(failure);

    printf("%s\n", path.c_str());
    int given = 0;
    for (auto& entry : pattern_set.palette) given += entry[0] != level_not_given;
    if (given == 0) {
        printf("palette: none in the file (the editor keeps the colours it has)\n");
    } else {
        printf("palette:  R  G  B\n");
        for (int i = 0; i < palette_size; i++) {
            const int16_t* rgb = pattern_set.palette[i];
            if (rgb[0] == level_not_given) {
                printf("  %2d      not in the file\n", i);
                continue;
            }
            printf("  %2d     %2d %2d %2d  #%02X%02X%02X\n", i, rgb[0], rgb[1], rgb[2],
                   byte_of(rgb[0]), byte_of(rgb[1]), byte_of(rgb[2]));
        }
        if (given < palette_size)
            printf("  (the entries not in the file keep the editor's colours)\n");
    }
    // A character is stored whole or not at all, slots from 0 up.
    int characters = 0;
    for (int slot = 0; slot < file_char_count; slot++) {
        if (pattern_set.char_images[slot].dots[0] != dot_not_given) characters = slot + 1;
    }
    printf("characters: %d\n", characters);
    if (found_problems.total == 0) {
        printf("problems: none\n");
        return status_ok;
    }
    printf("problems: %s\n", grouped(found_problems.total).c_str());
    for (const std::string& text : problem_lines()) printf("  %s\n", text.c_str());
    if (line.options.count("--strict")) {
        return fail(path + " has " + grouped(found_problems.total) +
                    (found_problems.total == 1 ? " problem" : " problems"));
    }
    return status_ok;
}
