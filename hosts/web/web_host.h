// What the page's host shares among its files.
#pragma once

// A script plays: the user's input waits until it has run out.
extern int web_script_playing;

// A frame was shown; with ZIRED_MEASURE=1 the page hears when the dot under
// the last press of the left button first changed (web_measure.cpp).
void web_measure_frame();
