// The kit's sound driver: beeper effects stepped on the timer interrupt, and
// the reader of the effect file.
#include <cstring>

#include "kit/kit.h"
#include "machine/machine.h"
#include "machine/model.h"

enum {
    effect_area_bytes = sound_effect_slots * sound_effect_length * 2,
    tempo_lowest = 30,
    tempo_highest = 240,
    tempo_at_open = 120,
    largest_tone = 65535,
};

// At tempo 60 the timer steps 100 times a second.
static long step_period_us(int tempo) {
    return 600'000L / tempo;
}

struct SoundDriver {
    uint8_t* memory;  // the effect area, then 3 x size bytes, from the kit's memory
    uint16_t (*tones)[sound_effect_length];  // the effect area, at the aligned start
    int16_t lengths[sound_effect_slots];
    int effect_count;
    int tempo;
    // Shared with the timer side: the effect that plays (0 none) and the
    // index of its next tone.
    int playing;
    int step;
};

static SoundDriver sound_driver;

static void silence() {
    beeper_set(0, 0);
}

// One step of the timer interrupt.
static void sound_step() {
    SoundDriver& d = sound_driver;
    if (!d.playing) return;
    int effect = d.playing - 1;
    if (d.step < d.lengths[effect]) {
        beeper_set(d.tones[effect][d.step], 1);
        d.step++;
        return;
    }
    silence();
    d.playing = 0;
}

int sound_driver_open(int size) {
    SoundDriver& d = sound_driver;
    if (d.memory) return 0;
    if (size < 0) return kit_bad_data;
    long bytes = 3L * size + effect_area_bytes;
    uint8_t* memory = static_cast<uint8_t*>(kit_alloc(bytes));
    if (!memory) return kit_no_memory;
    int tempo = d.tempo ? d.tempo : tempo_at_open;
    d = SoundDriver{};
    d.memory = memory;
    d.tempo = tempo;
    d.tones = reinterpret_cast<uint16_t(*)[sound_effect_length]>(memory);
    timer_hook(sound_step, step_period_us(d.tempo));
    return 0;
}

int sound_effects_parse(const uint8_t* text, long size, uint16_t (*tones)[sound_effect_length],
                        int16_t* lengths) {
    int count = 0;
    int length = 0;
    long at = 0;
    while (at < size && count < sound_effect_slots) {
        uint8_t c = text[at];
        if (c == ';') {
            while (at < size && text[at] != '\n') at++;
            continue;
        }
        if (c < '0' || c > '9') {
            at++;
            continue;
        }
        long value = 0;
        for (; at < size && text[at] >= '0' && text[at] <= '9'; at++) {
            value = value * 10 + (text[at] - '0');
            if (value > largest_tone) value = largest_tone;
        }
        // A number needs a byte after it to end it, and that byte is used up.
        if (at == size) break;
        at++;
        if (value != 0) {
            if (tones) tones[count][length] = uint16_t(value);
            length++;
        }
        if (value == 0 || length == sound_effect_length) {
            if (lengths) lengths[count] = int16_t(length);
            count++;
            length = 0;
        }
    }
    return count;
}

// The file's size, or -1 when it cannot be read.
static long file_size(FILE* file) {
    if (fseek(file, 0, SEEK_END) != 0) return -1;
    long size = ftell(file);
    if (fseek(file, 0, SEEK_SET) != 0) return -1;
    return size;
}

int sound_effects_load(const char* name) {
    SoundDriver& d = sound_driver;
    if (dos_file_kind(name) != dos_regular_file) return kit_cannot_open;
    FILE* file = dos_fopen(name, "rb");
    if (!file) return kit_cannot_open;
    long size = file_size(file);
    if (size < 0) {
        fclose(file);
        return kit_cannot_open;
    }
    uint8_t* text = nullptr;
    if (size > 0) {
        text = static_cast<uint8_t*>(kit_alloc(size));
        if (!text) {
            fclose(file);
            return kit_no_memory;
        }
        if (fread(text, 1, size_t(size), file) != size_t(size)) {
            kit_free(text);
            fclose(file);
            return kit_cannot_open;
        }
    }
    fclose(file);
    // The effects are replaced, so the one that plays stops first.
    if (d.memory) {
        d.playing = 0;
        silence();
    }
    int16_t lengths[sound_effect_slots] = {};
    int count = sound_effects_parse(text, size, d.memory ? d.tones : nullptr, lengths);
    kit_free(text);
    if (d.memory) {
        memcpy(d.lengths, lengths, sizeof lengths);
        d.effect_count = count;
    }
    return count > 0 ? 0 : kit_no_data;
}

int sound_tempo_set(int tempo) {
    SoundDriver& d = sound_driver;
    if (tempo < tempo_lowest || tempo > tempo_highest) return kit_bad_data;
    d.tempo = tempo;
    if (d.memory) timer_hook(sound_step, step_period_us(tempo));
    return 0;
}

int sound_effect_play(int number) {
    SoundDriver& d = sound_driver;
    if (!d.memory || number < 1 || number > d.effect_count) return kit_bad_data;
    d.step = 0;
    d.playing = number;
    return 0;
}

// The driver plays from the timer, which runs as machine time passes.
void sound_effect_wait_end() {
    while (sound_driver.playing) machine_poll();
}

void sound_driver_close() {
    SoundDriver& d = sound_driver;
    if (!d.memory) return;
    d.playing = 0;
    timer_hook(nullptr, 0);
    silence();
    kit_free(d.memory);
    d = SoundDriver{};
}
