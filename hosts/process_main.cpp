// The process's entry: it reads the settings, powers the model on, picks the
// host, turns the host's command line into Shift_JIS words and calls the
// program's main.
#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "formats/sjis.h"
#include "hosts/host_texts.h"
#include "hosts/hosts.h"
#include "hosts/process.h"
#include "hosts/settings.h"
#include "kit/kit.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/model.h"
#include "machine/pacing.h"

enum { argument_limit = 256, argument_bytes = 65536 };

static char argument_pool[argument_bytes];
static char* arguments[argument_limit + 1];

// On the machine, -i told the program that an NEC driver was installed, so
// that it need not look for one; here the machine provides that driver, unless
// ZIRED_MOUSE names one. The option is a word that starts with "-i".
static int no_mouse_check_asked(int argc, char** argv) {
    for (int i = 1; i < argc; i++) {
        if (argv[i][0] == '-' && (argv[i][1] == 'i' || argv[i][1] == 'I')) return 1;
    }
    return 0;
}

// Text in Shift_JIS where a character without a Shift_JIS form becomes "?":
// the bytes written (a NUL follows them), or -1 when they do not fit.
static int sjis_or_marks(const char* utf8, char* out, int size) {
    int used = 0;
    for (const char* p = utf8; *p;) {
        int length = 1;
        unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 0xC0) length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        char one[5] = {0};
        for (int i = 0; i < length && p[i]; i++) one[i] = p[i];
        if (size - used < 3) return -1;
        int written = utf8_to_sjis(one, out + used, size - used);
        if (written <= 0) {
            out[used] = '?';
            written = 1;
        }
        used += written;
        p += strnlen(one, 4);
    }
    out[used] = 0;
    return used;
}

// The program file's path in Shift_JIS, with marks for what it cannot hold,
// since the path is only shown.
static int program_path(char* out, int size) {
    char path[4096];
    if (!process_program_file(path, sizeof path)) {
        return snprintf(out, static_cast<size_t>(size), "zired");
    }
    int used = sjis_or_marks(path, out, size);
    return used < 0 ? snprintf(out, static_cast<size_t>(size), "zired") : used;
}

// A command-line word in Shift_JIS: the bytes written, or -1 after saying
// why the word cannot be taken. The program reads options only, and an
// option may name a file, so an option has to be written exactly; any other
// word is passed over, and so may keep marks for what Shift_JIS lacks.
// A plain word ending in ".ptn" names the file to edit, and is written
// exactly too.
static int names_a_file(const char* word) {
    size_t n = strlen(word);
    return word[0] == '-' || (n > 4 && strcasecmp(word + n - 4, ".ptn") == 0);
}

static int command_word(const char* word, char* out, int size) {
    int exact = names_a_file(word);
    int n = exact ? utf8_to_sjis(word, out, size) : sjis_or_marks(word, out, size);
    if (n >= 0) return n;
    if (exact && sjis_or_marks(word, out, size) >= 0) {
        host_line(stderr, host_word_not_sjis, word[0] == '-' ? "option" : "file name", word);
    } else {
        host_line(stderr, host_command_line_long);
    }
    return -1;
}

int main(int argc, char** argv) {
    process_take_arguments(&argc, &argv);
    Settings settings;
    if (!settings_take_options(&argc, argv) || !settings_read(&settings)) return 2;
    host_texts_in(settings.language);
    machine_reset();
    machine_clock.write_ns = settings.write_us * 1000;
    const char* mouse = settings.mouse;
    if (mouse && strcmp(mouse, "none") == 0) mouse_install(0, 0);
    if ((mouse && strcmp(mouse, "nec") == 0) || (!mouse && no_mouse_check_asked(argc, argv))) {
        mouse_install(1, 1);
    }
    dos_memory_limit(settings.dos_memory);
    kit_memory_limit(settings.kit_memory);

    int started;
    if (settings.host && strcmp(settings.host, "headless") == 0) {
        host = &headless_host;
        started = headless_start(settings.script, settings.audio_out);
        headless_end_at(settings.kill_at, settings.break_at);
    } else {
#if defined(__EMSCRIPTEN__)
        host = &page_host;
        started = page_start(settings, argc, argv);
#else
        host = &window_host;
        started = window_start(settings, argc, argv);
#endif
    }
    if (started != 0) return started;

    process_catch_breaks();

    if (argc > argument_limit) {
        host_line(stderr, host_too_many_arguments);
        return 1;
    }
    int used = program_path(argument_pool, argument_bytes / 4) + 1;
    arguments[0] = argument_pool;
    for (int i = 1; i < argc; i++) {
        int n = command_word(argv[i], argument_pool + used, argument_bytes - used);
        if (n < 0) return 1;
        arguments[i] = argument_pool + used;
        used += n + 1;
    }
    arguments[argc] = nullptr;
    dos_exit(program_main(argc, arguments));
}
