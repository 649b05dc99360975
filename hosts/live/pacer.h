// The real-time pacer of the hosts that show the screen to a person: the SDL
// window and the browser's page. Machine time never runs ahead of real time,
// an idle machine waits on the host's input until its next step is due, and
// input is taken at the first poll of each millisecond of machine time, so
// that a session can be recorded and replayed poll for poll. Each host gives
// its own sleep and its own wait; the pacer decides when and for how long.
#pragma once
#include <cstdint>

#include "hosts/settings.h"

struct PacerHost {
    // What takes the input once a script has run out ("window", "page").
    const char* place;
    // A session may be recorded while a script plays, the script's input
    // going in as the user's would.
    int records_played_script;
    int64_t (*real_ns)();
    // Machine time is ahead of real time by ns, at most a second: sleep.
    void (*sleep)(int64_t ns);
    // The machine is idle: wait up to ms for the host's input, taking in
    // whatever comes, and come back at once for a break.
    void (*wait)(int ms);
    // Takes in the host's events without waiting; nullptr for a host whose
    // events come in by themselves between the polls.
    void (*take_events)();
    // The host's own work beside the machine's, in real time: the real time
    // it is next due (INT64_MAX for none), and doing it. An idle wait wakes
    // for it, and machine time goes on as if it had not. nullptr for none.
    int64_t (*own_work_due_ns)();
    void (*own_work)();
};

// Takes the settings of a run (the measures, the script, the recording): 0,
// or an exit status after saying why the run cannot start.
int pacer_start(const PacerHost* host, const Settings& settings, int argc, char** argv);
// The host shows the screen from now on, and machine time follows real time;
// until then an idle poll skips ahead at once, as headless.
void pacer_open();
void pacer_close();

// The steps of a host's poll, in this order. pacer_take_input runs the
// script's due lines and hands over the waiting input. While the screen is
// shown, pacer_hold_to_real_time sleeps off any lead of machine time, and
// the host shows a frame when pacer_frame_due says so, composed by
// pacer_compose_frame. pacer_idle moves an idle machine on to its next step
// unless input comes first, waking on the way for the input watch and the
// host's own work; pacer_poll_done ends the poll.
void pacer_take_input();
void pacer_hold_to_real_time();
int pacer_frame_due();
void pacer_idle();
void pacer_poll_done();

// The frame to show, 640 x 400 of 0xAARRGGBB, counted as shown. A pointer
// hidden only for a moment of drawing between two frames is still drawn, so
// that it does not flicker.
void pacer_compose_frame(uint32_t* frame);
