// A square wave for the beeper, sample by sample, as the machine time passes.
#include "formats/wav_out.h"

#include <cstdio>

// Turns beeper changes stamped in machine time into samples of one open file. Each change first
// writes the time up to it with the old tone and only then stores the new one, so calls must come
// in time order; closing writes the rest and completes the header.
static const int sample_rate = 44'100;
static const int amplitude = 8'000;

static FILE* wav_file;
static int64_t samples_written;
static double phase;  // in cycles
static int tone_hz, tone_on;

static void put_u32(uint32_t v, FILE* f) {
    for (int i = 0; i < 4; i++) fputc(static_cast<int>((v >> (8 * i)) & 0xFF), f);
}
static void put_u16(uint16_t v, FILE* f) {
    fputc(v & 0xFF, f);
    fputc(v >> 8, f);
}

static void write_header(uint32_t data_bytes) {
    fwrite("RIFF", 1, 4, wav_file);
    // Counts what follows this field: 36 more header bytes and the samples.
    put_u32(36 + data_bytes, wav_file);
    fwrite("WAVEfmt ", 1, 8, wav_file);
    put_u32(16, wav_file);
    put_u16(1, wav_file);  // PCM
    put_u16(1, wav_file);  // mono
    put_u32(sample_rate, wav_file);
    put_u32(sample_rate * 2, wav_file);
    put_u16(2, wav_file);
    put_u16(16, wav_file);
    fwrite("data", 1, 4, wav_file);
    put_u32(data_bytes, wav_file);
}

int wav_open(const char* path) {
    wav_file = fopen(path, "wb");
    if (!wav_file) return -1;
    samples_written = 0;
    phase = 0;
    tone_hz = tone_on = 0;
    // The length is not known yet; this holds the place until wav_close writes the same 44 bytes
    // again with the real sizes.
    write_header(0);
    return 0;
}

static void fill_until(int64_t at_ns) {
    // Counted from time zero rather than from the last call, so rounding never adds up: 1 ms gives
    // 44 samples, 10 ms gives 441.
    int64_t target = at_ns * sample_rate / 1'000'000'000;
    for (; samples_written < target; samples_written++) {
        int16_t sample = 0;
        if (tone_on && tone_hz > 0) {
            // The first half of each cycle is high, the second low; at 441 Hz the phase gains 0.01
            // a sample, about 50 samples each way.
            sample = static_cast<int16_t>(phase - static_cast<int64_t>(phase) < 0.5 ? amplitude
                                                                                    : -amplitude);
            phase += static_cast<double>(tone_hz) / sample_rate;
        }
        put_u16(static_cast<uint16_t>(sample), wav_file);
    }
}

void wav_beeper(int64_t at_ns, int frequency_hz, int on) {
    if (!wav_file) return;
    fill_until(at_ns);
    tone_hz = frequency_hz;
    tone_on = on;
}

void wav_close(int64_t at_ns) {
    if (!wav_file) return;
    fill_until(at_ns);
    fseek(wav_file, 0, SEEK_SET);
    write_header(static_cast<uint32_t>(samples_written * 2));
    fclose(wav_file);
    wav_file = nullptr;
}
