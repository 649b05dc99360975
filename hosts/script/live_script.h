// A script played in real time by a host that then hands the input to the
// person at it: the window and the browser page. The host's own input waits
// while the script plays; a second after the script has run out, if the
// program has not ended by then, the person is told once on stderr that the
// input is theirs.
#pragma once
#include <cstdint>

// 1 while a script plays and the host's own input waits.
extern int live_script_playing;

// After script_player_load: plays the script when one was named.
void live_script_start();
// Runs the script's lines due at now_ns. place names what takes the input
// afterwards ("window", "page") in the hand-over line.
void live_script_run_due(int64_t now_ns, const char* place);
// How far an idle machine may skip ahead from target's limit: just short of
// the script's next event or of the hand-over, whichever comes first.
int64_t live_script_skip_limit(int64_t target_ns);
