// The process's entry: it powers the model on, reads the settings, picks the
// host, turns the host's command line into Shift_JIS words and calls the
// program's main.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "formats/sjis.h"
#include "hosts/hosts.h"
#include "kit/kit.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/model.h"
#include "machine/pacing.h"

enum { argument_limit = 256, argument_bytes = 65536 };

static char argument_pool[argument_bytes];
static char* arguments[argument_limit + 1];

// The break from the terminal only raises a flag; the host hands it to the
// machine when it next takes its input, and the program's handler runs then.
// A second break while the first still waits means the program no longer
// polls: the next one ends it the ordinary way.
static struct sigaction default_action;  // SIG_DFL, made ready before any signal

static void on_host_signal(int signal_number) {
    if (terminal_break) sigaction(signal_number, &default_action, nullptr);
    terminal_break_raise();
}

static long setting(const char* name, long fallback) {
    const char* v = getenv(name);
    if (!v || !*v) return fallback;
    char* end;
    long n = strtol(v, &end, 10);
    return (*end || n < 0) ? fallback : n;
}

// The program file's path in Shift_JIS; a character without a Shift_JIS form
// shows as "?", since the path is only shown.
static int program_path(char* out, int size) {
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return snprintf(out, static_cast<size_t>(size), "zired");
    path[n] = 0;
    int used = 0;
    for (const char* p = path; *p && used < size - 3;) {
        int length = 1;
        unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 0xC0) length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        char one[5] = {0};
        for (int i = 0; i < length && p[i]; i++) one[i] = p[i];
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

int main(int argc, char** argv) {
    machine_reset();
    machine_clock.write_ns = setting("ZIRED_WRITE_US", 10) * 1000;
    const char* mouse_kind = getenv("ZIRED_MOUSE");
    if (mouse_kind && strcmp(mouse_kind, "none") == 0) mouse_install(0, 0);
    if (mouse_kind && strcmp(mouse_kind, "nec") == 0) mouse_install(1, 1);
    dos_memory_limit(setting("ZIRED_DOS_MEMORY", 480 * 1024));
    kit_memory_limit(setting("ZIRED_KIT_MEMORY", -1));

    const char* kind = getenv("ZIRED_HOST");
    int started;
    if (kind && strcmp(kind, "headless") == 0) {
        host = &headless_host;
        started = headless_start(getenv("ZIRED_SCRIPT"), getenv("ZIRED_AUDIO_OUT"));
    } else if (!kind || !*kind || strcmp(kind, "window") == 0) {
        host = &window_host;
        started = window_start(getenv("ZIRED_SCRIPT"), getenv("ZIRED_RECORD"), argc, argv);
    } else {
        fprintf(stderr, "zired: ZIRED_HOST is headless or window, not '%s'\n", kind);
        return 2;
    }
    if (started != 0) return started;

    default_action.sa_handler = SIG_DFL;
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = on_host_signal;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    if (argc > argument_limit) {
        fprintf(stderr, "zired: too many arguments\n");
        return 1;
    }
    int used = program_path(argument_pool, argument_bytes / 4) + 1;
    arguments[0] = argument_pool;
    for (int i = 1; i < argc; i++) {
        int n = utf8_to_sjis(argv[i], argument_pool + used, argument_bytes - used);
        if (n < 0) {
            fprintf(stderr, "zired: the argument '%s' cannot be written in Shift_JIS\n", argv[i]);
            return 1;
        }
        arguments[i] = argument_pool + used;
        used += n + 1;
    }
    arguments[argc] = nullptr;
    dos_exit(program_main(argc, arguments));
}
