// The beeper through the host's sound device, for the window host. Without a
// device the machine is silent and nothing else changes.
#pragma once
#include <cstdint>

// The window has opened: the sound system is looked for.
void audio_start();
// The beeper's tone from now on.
void audio_beeper(int frequency_hz, int on);
// Called at each poll: after a few seconds of silence the device is let go,
// so that an idle program costs nothing.
void audio_check(int64_t real_ns);
// The real time at which audio_check will let the device go, or INT64_MAX:
// an idle host wakes for it.
int64_t audio_release_due_ns();
void audio_stop();
