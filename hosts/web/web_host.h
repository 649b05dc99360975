// What the page's host shares among its files.
#pragma once

// live_script_playing: a script plays, and the user's input waits until it
// has run out.
#include "hosts/script/live_script.h"

// A frame was shown; with ZIRED_MEASURE=1 the page hears when the dot under
// the last press of the left button first changed (web_measure.cpp).
void web_measure_frame();
