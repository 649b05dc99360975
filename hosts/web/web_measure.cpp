// The page measuring a press of the left button to the first frame that
// shows the dot under it changed (ZIRED_MEASURE=1), for the benchmarks. The
// page notes when its event came and hears back through zired_press_shown.
#include <emscripten.h>

#include "hosts/live/host_measure.h"
#include "hosts/web/web_host.h"
#include "machine/host.h"
#include "machine/model.h"

int measuring;

static int press_x, press_y, press_color = -1;
static int64_t press_retrace;

// clang-format off
EM_JS(void, web_press_shown, (int retraces), {
    if (Module['zired_press_shown']) Module['zired_press_shown'](retraces);
});
// clang-format on

void measure_press_applied(int x, int y) {
    press_x = x;
    press_y = y;
    press_color = display_dot(x, y);
    press_retrace = retrace_index_at(machine_clock.now_ns);
}

void web_measure_frame() {
    if (press_color < 0 || display_dot(press_x, press_y) == press_color) return;
    press_color = -1;
    web_press_shown(static_cast<int>(retrace_index_at(machine_clock.now_ns) - press_retrace));
}
