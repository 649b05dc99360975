// The process's entry on POSIX: the words of main as they came, SIGINT,
// SIGTERM and SIGHUP (the terminal gone) as breaks, and the program file
// from /proc. A hangup ignored when the process started (nohup) stays
// ignored, as a POSIX program leaves it. Breaks that come while one is
// handled wait with it, so that the work is kept before the program ends.
#include <signal.h>
#include <unistd.h>

#include <cstring>

#include "hosts/process.h"
#include "machine/pacing.h"

static struct sigaction default_action;  // SIG_DFL, made ready before any signal

// Only the flag, the wake and the clock: all safe in a signal handler. A
// program that no longer polls is ended by the system's own action for the
// signal, delivered once this handler returns.
static void on_host_signal(int signal_number) {
    if (!terminal_break_raise()) return;
    sigaction(signal_number, &default_action, nullptr);
    raise(signal_number);
}

void process_take_arguments(int*, char***) {}

void process_catch_breaks() {
    default_action.sa_handler = SIG_DFL;
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = on_host_signal;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    struct sigaction hangup;
    if (sigaction(SIGHUP, nullptr, &hangup) == 0 && hangup.sa_handler == SIG_IGN) return;
    sigaction(SIGHUP, &action, nullptr);
}

int process_program_file(char* out, int size) {
    ssize_t n = readlink("/proc/self/exe", out, static_cast<size_t>(size) - 1);
    if (n <= 0) return 0;
    out[n] = 0;
    return 1;
}
