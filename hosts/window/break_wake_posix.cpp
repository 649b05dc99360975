// The pipe from the terminal's signal handler to SDL's event queue.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "hosts/window/break_wake.h"
#include "machine/pacing.h"

static int wake_pipe[2] = {-1, -1};
static SDL_Thread* waiter;

// The signal handler writes 1 for a wake; 0 tells the thread to end.
enum { stop_byte = 0 };

// Blocks on the pipe; each wake becomes an event that ends SDL's wait, and
// the stop byte ends the thread.
static int wait_for_breaks(void*) {
    char bytes[16];
    for (;;) {
        ssize_t n = read(wake_pipe[0], bytes, sizeof bytes);
        if (n == 0) return 0;
        if (n < 0) continue;
        for (ssize_t i = 0; i < n; i++) {
            if (bytes[i] == stop_byte) return 0;
        }
        SDL_Event e;
        SDL_zero(e);
        e.type = SDL_USEREVENT;
        SDL_PushEvent(&e);
    }
}

void break_wake_start() {
    if (waiter || (wake_pipe[0] < 0 && pipe2(wake_pipe, O_CLOEXEC) != 0)) return;
    // The handler's write never blocks: a full pipe has a wake waiting anyway.
    fcntl(wake_pipe[1], F_SETFL, O_NONBLOCK);
    waiter = SDL_CreateThread(wait_for_breaks, "break wake", nullptr);
    if (waiter) terminal_break_wake_fd = wake_pipe[1];
}

// The pipe stays open to the end of the process: a signal handler that took
// the descriptor just before it was given back still writes into this pipe,
// never into a file that came to have the same number.
void break_wake_stop() {
    if (!waiter) return;
    terminal_break_wake_fd = -1;
    char stop = stop_byte;
    while (write(wake_pipe[1], &stop, 1) != 1) SDL_Delay(1);
    SDL_WaitThread(waiter, nullptr);
    waiter = nullptr;
}

void session_end_watch(SDL_Window*, void (*)()) {}
