// The beeper written to a WAV file in machine time: 16-bit mono, 44,100 Hz.
// The header is kept true as the file grows, so that a run that is killed
// leaves a file that plays up to about its last second.
#pragma once
#include <cstdint>

// The most sound data a RIFF file can hold, in bytes (a whole sample).
constexpr int64_t wav_riff_data_limit = (0xFFFFFFFFll - 36) & ~1ll;

// 0 on success; -1, with nothing written, when the name cannot be opened
// for writing at once (a FIFO without a reader is refused, not waited on).
// data_limit is where the sound stops, with one line on stderr.
int wav_open(const char* path, int64_t data_limit = wav_riff_data_limit);
// The beeper's state from machine time at_ns on.
void wav_beeper(int64_t at_ns, int frequency_hz, int on);
// 0, or -1 when some of the sound could not be written (said on stderr once,
// when it happened).
int wav_close(int64_t at_ns);
