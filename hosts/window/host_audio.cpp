// A square wave at the beeper's frequency, generated on SDL's audio thread
// from the tone that the machine last set. The device is opened at the first
// tone and closed again after a silence.
#include "hosts/window/host_audio.h"

#include <SDL.h>
#if defined(__linux__)
#include <glob.h>
#include <unistd.h>
#endif

#include <atomic>
#include <cstdio>
#include <cstdlib>

static const int sample_rate = 44'100;
static const int amplitude = 4'000;
static const int64_t close_after_silence_ns = 3'000'000'000;

static int audio_usable;  // the sound system answered
static SDL_AudioDeviceID device;
static std::atomic<int> tone_hz{0};
static std::atomic<int> tone_on{0};
static double phase;  // cycles; only the audio thread touches it
static int64_t silent_since_ns = -1;

static void fill(void*, Uint8* stream, int length) {
    int16_t* samples = reinterpret_cast<int16_t*>(stream);
    int count = length / 2;
    int hz = tone_hz.load();
    int on = tone_on.load() && hz > 0 && hz < sample_rate / 2;
    for (int i = 0; i < count; i++) {
        if (!on) {
            samples[i] = 0;
            continue;
        }
        samples[i] = static_cast<int16_t>(phase < 0.5 ? amplitude : -amplitude);
        phase += static_cast<double>(hz) / sample_rate;
        if (phase >= 1.0) phase -= 1.0;
    }
}

#if defined(__linux__)
static int path_exists(const char* directory, const char* name) {
    if (!directory || !*directory) return 0;
    char path[4096];
    snprintf(path, sizeof path, "%s/%s", directory, name);
    return access(path, F_OK) == 0;
}

// A sound server (PipeWire or PulseAudio) that SDL may reach.
static int sound_server_there() {
    const char* server = getenv("PULSE_SERVER");
    if (server && *server) return 1;
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    return path_exists(runtime, "pulse/native") || path_exists(runtime, "pipewire-0");
}

// A playback device of the kernel's sound system.
static int sound_card_there() {
    glob_t found;
    int n =
        glob("/dev/snd/pcmC*D*p", 0, nullptr, &found) == 0 ? static_cast<int>(found.gl_pathc) : 0;
    globfree(&found);
    return n > 0;
}

// SDL tries every sound system it knows, and ALSA fills standard error with
// lines about the card it cannot find. Only what is there is tried: the
// server, else the card through ALSA, else nothing, and the beeper is
// silent. SDL_AUDIODRIVER, when set, is taken as it is.
void audio_start() {
    const char* asked = getenv("SDL_AUDIODRIVER");
    if (!asked || !*asked) {
        if (!sound_server_there()) {
            if (!sound_card_there()) {
                audio_usable = 0;
                return;
            }
            SDL_SetHint(SDL_HINT_AUDIODRIVER, "alsa");
        }
    }
    audio_usable = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}
#else
void audio_start() {
    audio_usable = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}
#endif

static void open_device() {
    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = sample_rate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = fill;
    device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    // No device is no error: the machine goes on without sound.
    if (device == 0) {
        audio_usable = 0;
        return;
    }
    SDL_PauseAudioDevice(device, 0);
}

void audio_beeper(int frequency_hz, int on) {
    tone_hz.store(frequency_hz);
    tone_on.store(on);
    if (on && audio_usable && device == 0) open_device();
    silent_since_ns = -1;
}

void audio_check(int64_t real_ns) {
    if (device == 0) return;
    if (tone_on.load()) return;
    if (silent_since_ns < 0) {
        silent_since_ns = real_ns;
    } else if (real_ns - silent_since_ns > close_after_silence_ns) {
        SDL_CloseAudioDevice(device);
        device = 0;
        silent_since_ns = -1;
    }
}

int64_t audio_release_due_ns() {
    if (device == 0 || tone_on.load()) return INT64_MAX;
    // The first silent poll starts the count; it comes at once.
    if (silent_since_ns < 0) return 0;
    return silent_since_ns + close_after_silence_ns + 1;
}

void audio_stop() {
    if (device != 0) SDL_CloseAudioDevice(device);
    device = 0;
}
