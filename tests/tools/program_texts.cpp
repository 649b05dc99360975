// Prints the program's texts of a language, one a line as NAME, a tab and
// the text in UTF-8 (a line end in it written as \\n), for the scripts that
// check what the program shows against its tables: the tour of the texts and
// the README's tool guide. The names are those of the texts in the source;
// a character's name is char_name_N, a group of the usage text usage_N.
//
//   program_texts ja|en
#include <cstdio>
#include <cstring>

#include "editor/texts.h"
#include "formats/sjis.h"

#define NAMED(id) \
    { id, #id }

namespace {

struct NamedText {
    TextId id;
    const char* name;
};

const NamedText named_texts[] = {
    NAMED(hover_line),
    NAMED(hover_circle),
    NAMED(hover_frame),
    NAMED(hover_box),
    NAMED(hover_fill),
    NAMED(hover_shift_vertical),
    NAMED(hover_shift_horizontal),
    NAMED(hover_rotate),
    NAMED(hover_undo),
    NAMED(hover_copy),
    NAMED(hover_erase),
    NAMED(hover_mask),
    NAMED(hover_replace),
    NAMED(hover_load),
    NAMED(hover_save),
    NAMED(hover_exit),
    NAMED(label_red),
    NAMED(label_green),
    NAMED(label_blue),
    NAMED(coordinates_of_dot),
    NAMED(coordinates_blank),
    NAMED(coordinates_at_start),
    NAMED(coordinates_at_origin),
    NAMED(ask_exit),
    NAMED(ask_save),
    NAMED(ask_erase),
    NAMED(ask_overwrite),
    NAMED(prompt_which_color),
    NAMED(prompt_replace_with),
    NAMED(prompt_start_point),
    NAMED(prompt_end_point),
    NAMED(prompt_copy_to),
    NAMED(prompt_center),
    NAMED(prompt_size),
    NAMED(prompt_fill_where),
    NAMED(tell_save_cannot_open),
    NAMED(tell_save_cannot_write),
    NAMED(tell_saved),
    NAMED(tell_load_cannot_open),
    NAMED(tell_loaded),
    NAMED(tell_missing_file),
    NAMED(selector_load_title),
    NAMED(selector_save_title),
    NAMED(selector_directory_label),
    NAMED(startup_no_memory),
    NAMED(startup_no_memory_line),
    NAMED(startup_pattern_missing),
    NAMED(startup_palette_missing),
    NAMED(startup_none),
    NAMED(summary_pattern),
    NAMED(summary_palette),
    NAMED(summary_save_file),
    NAMED(summary_save_count),
    NAMED(summary_starting),
    NAMED(summary_confirm),
    NAMED(startup_no_mouse_driver),
    NAMED(startup_no_mouse_check),
    NAMED(intro_no_sound_memory),
    NAMED(intro_message),
    NAMED(version_line),
    NAMED(last_modified_line),
    NAMED(option_unknown_line),
    NAMED(option_name_too_long),
    NAMED(plain_name_too_long),
    NAMED(error_bad_name),
    NAMED(error_too_large),
    NAMED(error_no_backup),
    NAMED(error_work_kept),
    NAMED(error_work_not_kept),
    NAMED(error_work_kept_elsewhere),
    NAMED(error_work_recovered),
    NAMED(error_work_recovered_elsewhere),
    NAMED(error_recovered_not_kept),
    NAMED(kept_title),
    NAMED(kept_one),
    NAMED(kept_several),
    NAMED(kept_listed),
    NAMED(kept_open),
    NAMED(kept_later),
    NAMED(notice_title),
    NAMED(notice_ok),
};

void print_text(const char* name, TextId id, Language language) {
    char utf8[2048];
    if (sjis_to_utf8(language_text(language, id), utf8, sizeof utf8) < 0) {
        fprintf(stderr, "program_texts: %s has no UTF-8 form\n", name);
        return;
    }
    printf("%s\t", name);
    for (const char* p = utf8; *p; p++) {
        if (*p == '\n') {
            fputs("\\n", stdout);
        } else {
            putchar(*p);
        }
    }
    putchar('\n');
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || (strcmp(argv[1], "ja") != 0 && strcmp(argv[1], "en") != 0)) {
        fprintf(stderr, "usage: program_texts ja|en\n");
        return 2;
    }
    Language language = strcmp(argv[1], "en") == 0 ? language_english : language_japanese;
    for (const NamedText& t : named_texts) print_text(t.name, t.id, language);
    char name[32];
    for (int slot = 0; slot <= char_names_last - char_names_first; slot++) {
        snprintf(name, sizeof name, "char_name_%d", slot);
        print_text(name, char_name_text(slot), language);
    }
    for (int group = 0; group <= usage_last - usage_first; group++) {
        snprintf(name, sizeof name, "usage_%d", group);
        print_text(name, usage_text(group), language);
    }
    return 0;
}
