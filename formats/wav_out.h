// The beeper written to a WAV file in machine time: 16-bit mono, 44,100 Hz.
#pragma once
#include <cstdint>

int wav_open(const char* path);  // 0 on success
// The beeper's state from machine time at_ns on.
void wav_beeper(int64_t at_ns, int frequency_hz, int on);
void wav_close(int64_t at_ns);
