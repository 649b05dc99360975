// A square wave for the beeper, sample by sample, as the machine time passes.
#include "formats/wav_out.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#ifndef _WIN32
#include <unistd.h>
#endif

static const int sample_rate = 44'100;
static const int amplitude = 8'000;
// The header is brought up to date once a second of sound.
static const int64_t header_update_samples = sample_rate;

static FILE* wav_file;
// Kept only for the messages: a longer path is cut to 1,023 characters here, while the open gets
// it whole.
static char wav_path[1024];
static int64_t samples_written;
static int64_t sample_limit;
static int64_t header_samples;  // the samples the header counts
static int seekable;
static int write_failed, limit_told;
// Runs on across changes of tone and stands still in silence; only its fraction picks the half of
// the wave.
static double phase;  // in cycles
static int tone_hz, tone_on;

// Lowest byte first, as RIFF wants it, whatever the byte order of the machine.
static void put_u32(uint32_t v, FILE* f) {
    for (int i = 0; i < 4; i++) fputc(static_cast<int>((v >> (8 * i)) & 0xFF), f);
}
static void put_u16(uint16_t v, FILE* f) {
    fputc(v & 0xFF, f);
    fputc(v >> 8, f);
}

// These 44 bytes put the two sizes at offsets 4 and 40, where update_header seeks to rewrite them;
// a field added or moved here must be followed there.
static void write_header(uint32_t data_bytes) {
    fwrite("RIFF", 1, 4, wav_file);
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

static void check_written() {
    // The error flag of the stream stays set, so write_failed is what keeps the message to one.
    if (write_failed || !ferror(wav_file)) return;
    write_failed = 1;
    fprintf(stderr, "cannot write %s: %s\n", wav_path, strerror(errno));
}

// The two sizes of the header, for the samples on the disk now.
static void update_header(int64_t samples) {
    if (!seekable || write_failed) return;
    if (fflush(wav_file) == 0 && fseek(wav_file, 4, SEEK_SET) == 0) {
        uint32_t data_bytes = static_cast<uint32_t>(samples * 2);
        put_u32(36 + data_bytes, wav_file);
        if (fseek(wav_file, 40, SEEK_SET) == 0) put_u32(data_bytes, wav_file);
        fflush(wav_file);
        // Back to the end, or the next samples would overwrite the start of the sound.
        fseek(wav_file, 0, SEEK_END);
    }
    header_samples = samples;
    check_written();
}

// A FIFO without a reader would hold a blocking open for ever.
static FILE* open_without_waiting(const char* path) {
#ifdef _WIN32
    return fopen(path, "wb");
#else
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    // Only the open must not wait: with the flag left on, a write to a full pipe would fail
    // instead of waiting for its reader.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* file = fdopen(fd, "wb");
    if (!file) close(fd);
    return file;
#endif
}

int wav_open(const char* path, int64_t data_limit) {
    snprintf(wav_path, sizeof wav_path, "%s", path);
    wav_file = open_without_waiting(path);
    if (!wav_file) return -1;
    struct stat st;
    // A pipe or a device cannot be rewritten, so its header keeps the zero sizes of the opening.
    seekable = fstat(fileno(wav_file), &st) == 0 && S_ISREG(st.st_mode);
    samples_written = header_samples = 0;
    sample_limit = data_limit / 2;
    write_failed = limit_told = 0;
    phase = 0;
    tone_hz = tone_on = 0;
    write_header(0);
    check_written();
    return 0;
}

static void fill_until(int64_t at_ns) {
    // Counted from time 0 and not from the last call, so the rounding never adds up: 1 ms gives 44
    // samples, 10 ms gives 441.
    int64_t target = at_ns * sample_rate / 1'000'000'000;
    if (target > sample_limit) {
        target = sample_limit;
        if (!limit_told) {
            limit_told = 1;
            fprintf(stderr, "%s: the sound stops after %lld s, the most that a WAV file can hold\n",
                    wav_path, static_cast<long long>(sample_limit / sample_rate));
        }
    }
    for (; samples_written < target && !write_failed; samples_written++) {
        int16_t sample = 0;
        if (tone_on && tone_hz > 0) {
            // The first half of each cycle is high, the second low: at 11,025 Hz the phase moves
            // by 0.25 a sample, so two samples high are followed by two low.
            sample = static_cast<int16_t>(phase - static_cast<int64_t>(phase) < 0.5 ? amplitude
                                                                                    : -amplitude);
            phase += static_cast<double>(tone_hz) / sample_rate;
        }
        put_u16(static_cast<uint16_t>(sample), wav_file);
        if (samples_written + 1 - header_samples >= header_update_samples) {
            update_header(samples_written + 1);
        }
    }
    check_written();
}

void wav_beeper(int64_t at_ns, int frequency_hz, int on) {
    if (!wav_file) return;
    // The time up to at_ns still belongs to the old tone, so it is written before the new one is
    // stored. A time already passed adds no samples.
    fill_until(at_ns);
    tone_hz = frequency_hz;
    tone_on = on;
}

int wav_close(int64_t at_ns) {
    if (!wav_file) return 0;
    fill_until(at_ns);
    update_header(samples_written);
    // fclose stands first so that the file is closed even after a failed write; it can also fail
    // itself, on the last buffered bytes.
    int failed = fclose(wav_file) != 0 || write_failed;
    if (failed && !write_failed)
        fprintf(stderr, "cannot write %s: %s\n", wav_path, strerror(errno));
    wav_file = nullptr;
    return failed ? -1 : 0;
}
