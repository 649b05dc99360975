// Lists the tones of a beeper WAV file (16-bit mono PCM), for the end-to-end
// scripts: one line a tone, "HZ MS START_MS", the frequency measured from the
// rising zero crossings and the tone's length and start in milliseconds.
//
//   wav_tones FILE.wav
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Wav {
    int rate = 0;
    std::vector<int16_t> samples;
};

bool read_wav(const char* path, Wav* wav) {
    FILE* f = fopen(path, "rb");
    if (!f) return false;
    std::vector<uint8_t> bytes;
    uint8_t buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    fclose(f);
    if (bytes.size() < 44 || memcmp(bytes.data(), "RIFF", 4) != 0 ||
        memcmp(&bytes[8], "WAVE", 4) != 0)
        return false;
    auto u16 = [&](size_t at) { return uint32_t(bytes[at] | bytes[at + 1] << 8); };
    auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = u32(at + 4);
        size_t body = at + 8;
        if (memcmp(&bytes[at], "fmt ", 4) == 0 && size >= 16) {
            if (u16(body) != 1 || u16(body + 2) != 1 || u16(body + 14) != 16) return false;
            wav->rate = int(u32(body + 4));
        }
        if (memcmp(&bytes[at], "data", 4) == 0) {
            size_t end = body + size < bytes.size() ? body + size : bytes.size();
            for (size_t i = body; i + 1 < end; i += 2) wav->samples.push_back(int16_t(u16(i)));
        }
        at = body + size + (size & 1);
    }
    return wav->rate > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Wav wav;
    if (argc != 2 || !read_wav(argv[1], &wav)) {
        fprintf(stderr, "usage: wav_tones FILE.wav (16-bit mono PCM)\n");
        return 2;
    }
    // Sample indices where the wave rises through zero.
    std::vector<long> rises;
    for (size_t i = 1; i < wav.samples.size(); i++)
        if (wav.samples[i - 1] <= 0 && wav.samples[i] > 0) rises.push_back(long(i));
    // A tone is a run of periods that differ by at most two samples from the
    // one before; a pitch change or a silence (a "period" of over 50 ms) ends it.
    auto print_tone = [&](size_t from, size_t to) {  // periods from..to-1
        if (to <= from) return;
        double span = double(rises[to] - rises[from]);
        printf("%.0f %.1f %.1f\n", double(to - from) * wav.rate / span, span * 1000.0 / wav.rate,
               rises[from] * 1000.0 / wav.rate);
    };
    size_t first = 0;
    for (size_t k = 0; k + 1 < rises.size(); k++) {
        long period = rises[k + 1] - rises[k];
        if (period > wav.rate / 20) {
            print_tone(first, k);
            first = k + 1;
        } else if (k > first && std::labs(period - (rises[k] - rises[k - 1])) > 2) {
            print_tone(first, k);
            first = k;
        }
    }
    if (!rises.empty()) print_tone(first, rises.size() - 1);
    return 0;
}
