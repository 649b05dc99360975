// Measurements of the window host, taken only when asked for.
#include <SDL.h>

#include <cstdio>

#include "hosts/live/host_measure.h"
#include "machine/host.h"
#include "machine/model.h"

// Times the host on the real clock and reports to stderr: start to a named step, start to the
// first frame, a press to the frame that shows its effect, and averages per frame. A press goes
// through three calls in order: its arrival is stamped, then the dot under it is sampled, then the
// first frame to find that dot changed prints the delay and disarms it.
int measuring;

static int64_t started_ns;
static int first_frame_shown;
// -1 while no press is waiting to be seen on screen.
static int64_t press_ns = -1;  // real time when SDL handed the press over
static uint32_t press_ticks;
static int press_x, press_y, press_color = -1;
static int64_t press_retrace;
static int64_t compose_total_ns, shown_total_ns, frame_count;

void measure_start(int64_t real_ns) {
    started_ns = real_ns;
}

void measure_step(const char* step, int64_t real_ns) {
    if (!measuring) return;
    fprintf(stderr, "zired: start to %s %.1f ms\n", step, (real_ns - started_ns) / 1e6);
}

void measure_press_taken(int64_t real_ns, uint32_t sdl_ticks) {
    press_ns = real_ns;
    press_ticks = sdl_ticks;
    // Drops an earlier press's colour, so no frame can match before this press is applied.
    press_color = -1;
}

void measure_press_applied(int x, int y) {
    if (press_ns < 0) return;
    press_x = x;
    press_y = y;
    // The baseline is a colour index, so a palette change alone does not count as the answer.
    press_color = display_dot(x, y);
    press_retrace = retrace_index_at(machine_clock.now_ns);
}

void measure_frame(int64_t real_ns, int64_t compose_ns, int64_t shown_ns) {
    compose_total_ns += compose_ns;
    shown_total_ns += shown_ns;
    frame_count++;
    if (!first_frame_shown) {
        first_frame_shown = 1;
        fprintf(stderr, "zired: start to first frame %.1f ms\n", (real_ns - started_ns) / 1e6);
    }
    if (press_ns >= 0 && press_color >= 0 && display_dot(press_x, press_y) != press_color) {
        fprintf(stderr,
                "zired: input to screen %.2f ms (%u ms by SDL's timestamps), %lld retrace(s) "
                "after the press reached the machine\n",
                (real_ns - press_ns) / 1e6, SDL_GetTicks() - press_ticks,
                static_cast<long long>(retrace_index_at(machine_clock.now_ns) - press_retrace));
        press_ns = -1;
    }
}

void measure_finish() {
    // Without frames the averages would divide by zero.
    if (frame_count == 0) return;
    fprintf(stderr, "zired: %lld frames shown, each %.2f ms to compose, %.2f ms in all\n",
            static_cast<long long>(frame_count), compose_total_ns / 1e6 / frame_count,
            shown_total_ns / 1e6 / frame_count);
}
