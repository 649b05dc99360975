/*
 * Runs a named script against the host's clock, and a second after its last event tells the person
 * that the input is theirs.
 */
#include "hosts/script/live_script.h"

#include <cstdio>

#include "hosts/host_texts.h"
#include "hosts/script/script_player.h"

int live_script_playing;

static const int64_t hand_over_after_ns = 1'000'000'000;
// -1 while no hand-over is pending.
static int64_t hand_over_ns = -1;

void live_script_start() {
    live_script_playing = script_player_named();
    hand_over_ns = -1;
}

void live_script_run_due(int64_t now_ns, const char* place) {
    // Tested before the playing flag, since that flag is already 0 while the hand-over waits.
    if (hand_over_ns >= 0 && now_ns >= hand_over_ns) {
        hand_over_ns = -1;
        host_line(stderr, host_script_run_out, place);
    }
    if (!live_script_playing) return;
    script_player_run_due(now_ns);
    if (script_player_next_ns() == INT64_MAX) {
        live_script_playing = 0;
        // A script that failed gets no hand-over line.
        if (!script_player_failed()) hand_over_ns = now_ns + hand_over_after_ns;
    }
}

int64_t live_script_skip_limit(int64_t target_ns) {
    int64_t next = live_script_playing ? script_player_next_ns() : INT64_MAX;
    if (next != INT64_MAX && next - 1 < target_ns) target_ns = next - 1;
    if (hand_over_ns >= 0 && hand_over_ns - 1 < target_ns) target_ns = hand_over_ns - 1;
    return target_ns;
}
