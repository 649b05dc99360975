// The effect file's parser on any bytes: at most 16 effects of at most 256
// tones each, every tone sounding (a 0 closes an effect and is no tone), the
// same count whether or not the tones are kept, and the kit's loader in
// agreement with it, its memory given back when the driver closes.
#include <cstdint>
#include <cstring>

#include "kit/kit.h"
#include "machine/model.h"
#include "tests/fuzz/fuzz_support.h"

static const long kit_area_bytes = 256'000;
alignas(16) static uint8_t kit_area[kit_area_bytes];

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static uint16_t tones[sound_effect_slots][sound_effect_length];
    int16_t lengths[sound_effect_slots];
    memset(lengths, 0xFF, sizeof lengths);
    long length = static_cast<long>(size);
    int count = sound_effects_parse(data, length, tones, lengths);
    FUZZ_CHECK(count >= 0 && count <= sound_effect_slots);
    for (int e = 0; e < count; e++) {
        FUZZ_CHECK(lengths[e] >= 0 && lengths[e] <= sound_effect_length);
        for (int t = 0; t < lengths[e]; t++) FUZZ_CHECK(tones[e][t] != 0);
    }
    for (int e = count; e < sound_effect_slots; e++) FUZZ_CHECK(lengths[e] == -1);
    FUZZ_CHECK(sound_effects_parse(data, length, nullptr, nullptr) == count);

    static const std::string path = fuzz::work_file("effects.efs");
    fuzz::write_bytes(path, data, size);
    machine_reset();
    kit_memory_attach(kit_area, kit_area_bytes / 16);
    FUZZ_CHECK(sound_driver_open(4096) == 0);
    int loaded = sound_effects_load(path.c_str());
    FUZZ_CHECK(loaded == (count > 0 ? 0 : kit_no_data));
    for (int number = 0; number <= sound_effect_slots + 1; number++) {
        int played = sound_effect_play(number);
        FUZZ_CHECK(played == (number >= 1 && number <= count ? 0 : kit_bad_data));
    }
    sound_driver_close();
    void* all = kit_alloc(kit_area_bytes);
    FUZZ_CHECK(all != nullptr);
    kit_free(all);
    kit_memory_detach();
    return 0;
}
