// The idle rule of both hosts. The window host waits in real time while an
// idle machine skips ahead; the headless host skips at once. Both compute the
// same steps from the same machine state, so a recorded session replays
// poll for poll.
#include "machine/pacing.h"

#include <cerrno>
#if defined(_WIN32)
#include <windows.h>
#else
#include <time.h>
#include <unistd.h>
#endif

#include "machine/host.h"
#include "machine/model.h"

volatile sig_atomic_t terminal_break;
volatile sig_atomic_t terminal_break_wake_fd = -1;
void* volatile terminal_break_wake_event;
// Once a break is taken the program is on its way out; until then, when the
// first break that waits came (monotonic seconds).
static volatile sig_atomic_t break_taken;
static volatile sig_atomic_t break_waits_since;

static sig_atomic_t monotonic_seconds() {
#if defined(_WIN32)
    return static_cast<sig_atomic_t>(GetTickCount64() / 1000);
#else
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<sig_atomic_t>(now.tv_sec);
#endif
}

static void wake_host() {
#if defined(_WIN32)
    void* event = terminal_break_wake_event;
    if (event) SetEvent(event);
#else
    int fd = terminal_break_wake_fd;
    if (fd < 0) return;
    // write() is safe in a signal handler; errno is the interrupted code's.
    int saved = errno;
    char byte = 1;
    ssize_t written = write(fd, &byte, 1);
    (void)written;
    errno = saved;
#endif
}

int terminal_break_raise() {
    int overdue = 0;
    if (!terminal_break) {
        break_waits_since = monotonic_seconds();
        terminal_break = 1;
    } else {
        overdue = !break_taken && monotonic_seconds() - break_waits_since >= break_patience_s;
    }
    wake_host();
    return overdue;
}

// The latest poll that found the program at work, and where the poll before
// it left machine time.
static int64_t last_busy_ns = -1;
static int64_t last_poll_end_ns = -1;

static int64_t last_shown_retrace = -1;
static int last_cursor_lit = -1;

// The text cursor blinks: 16 retraces shown, 16 hidden. It is told here,
// with the other rules of time, so that a program that keeps time without
// showing frames (ptntool) links no glyphs.
int text_cursor_lit() {
    if (!text_screen.cursor_shown) return 0;
    return (retrace_index_at(machine_clock.now_ns) / 16) % 2 == 0;
}

void pacing_reset() {
    last_busy_ns = last_poll_end_ns = -1;
    last_shown_retrace = -1;
    last_cursor_lit = -1;
}

int frame_due(int64_t last_poll_ns) {
    int lit = text_cursor_lit();
    if (lit != last_cursor_lit) {
        last_cursor_lit = lit;
        machine_clock.frame_dirty = 1;
    }
    int64_t retrace = retrace_index_at(machine_clock.now_ns);
    int at_retrace = retrace != retrace_index_at(last_poll_ns);
    return machine_clock.frame_dirty && at_retrace && retrace != last_shown_retrace;
}

void frame_presented() {
    last_shown_retrace = retrace_index_at(machine_clock.now_ns);
}

int machine_idle() {
    int64_t now = machine_clock.now_ns;
    // A break taken in by this poll has its handler run when the poll ends:
    // machine time waits for it.
    if (machine_clock.break_flag) return 0;
    // A poll exactly on a retrace ends a retrace wait: a program that waits
    // for retraces is paced by them, and one that has just waited goes on at
    // once, as it would between two frames. More time than a poll takes
    // since the last one is work of its own (drawing on the hidden page, say).
    if (retrace_time_after(now - 1) == now) last_busy_ns = now;
    if (last_poll_end_ns >= 0 && now - last_poll_end_ns > machine_clock.poll_ns) last_busy_ns = now;
    int64_t since = machine_clock.last_activity_ns;
    if (last_busy_ns > since) since = last_busy_ns;
    return now - since > idle_after_ns;
}

void idle_poll_done() {
    last_poll_end_ns = machine_clock.now_ns;
}

// How far one idle step of a polling program may reach.
static const int64_t idle_step_ns = 10'000 * ns_per_ms;

// Retrace k starts at k * 10^11 / 5642 ns, rounded up, as the machine counts:
// every 100 s holds 5642 retraces, split off first so that nothing overflows.
static int64_t retrace_start(int64_t k) {
    int64_t hundreds = k / 5642;
    return hundreds * 100'000'000'000 + ((k - hundreds * 5642) * 100'000'000'000 + 5641) / 5642;
}

int64_t idle_step_limit() {
    int64_t now = machine_clock.now_ns;
    // A polling program is taken to just before a retrace up to 10 s on, so
    // that an idle editor sleeps until something is due (input, and a break
    // from the terminal, wake the window host's wait), while a poll of the
    // controller's status still sees that retrace and the text cursor's
    // blink (16 retraces lit, 16 dark) still shows on time.
    int64_t next = retrace_index_at(now) + 1;
    int64_t until = retrace_index_at(now + idle_step_ns);
    if (until < next) until = next;
    int64_t blink = (next + 15) / 16 * 16;
    if (text_screen.cursor_shown && blink < until) until = blink;
    int64_t limit = retrace_start(until) - 1;
    if (machine_clock.timer_tick && machine_clock.timer_next_ns < limit) {
        limit = machine_clock.timer_next_ns;
    }
    return limit < now ? now : limit;
}

int terminal_break_take() {
    if (!terminal_break) return 0;
    break_taken = 1;
    terminal_break = 0;
    return 1;
}
