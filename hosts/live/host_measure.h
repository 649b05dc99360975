// The window and the page measuring themselves for the benchmarks
// (ZIRED_MEASURE=1): start to first frame and the steps before it, and a
// press of the left button to the first frame that shows a change of the dot
// under it. The start is when the host takes its settings, in the program's
// main. Reports go to standard error. The window measures all of these
// (window_measure.cpp); the page (web_measure.cpp) the press, which the
// pending input of both hands over.
#pragma once
#include <cstdint>

extern int measuring;

void measure_start(int64_t real_ns);
// A step of the start was reached: "zired: start to STEP N ms" (the window
// host marks the first wait, the video start and the window's creation).
void measure_step(const char* step, int64_t real_ns);
// SDL handed over a press of the left button.
void measure_press_taken(int64_t real_ns, uint32_t sdl_ticks);
// The press reached the machine with the pointer at (x, y).
void measure_press_applied(int x, int y);
// A frame was shown: composing it took compose_ns, showing it all shown_ns.
void measure_frame(int64_t real_ns, int64_t compose_ns, int64_t shown_ns);
void measure_finish();
