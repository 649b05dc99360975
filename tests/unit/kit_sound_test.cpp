// The kit's sound driver and its effect file: the parsing rules of the file,
// the results of loading it, and the beeper stepped on machine time.
#include <vector>

#include "kit_test_support.h"
#include "machine/host.h"
#include "machine_fixture.h"

namespace {

using namespace kit_test;

// One change of the beeper and when it came.
struct Tone {
    int64_t at_ns;
    int hz, on;
};
std::vector<Tone> tones_heard;

void hear_tone(int hz, int on) {
    tones_heard.push_back({machine_clock.now_ns, hz, on});
}
// The quiet host, but for the beeper, whose changes it hears.
const Host tone_host = {quiet_poll, quiet_first_wait, quiet_pointer_moved, hear_tone, quiet_finish};

struct Parsed {
    int count;
    std::vector<std::vector<int>> effects;
};

Parsed parse(const std::string& text) {
    static uint16_t tones[sound_effect_slots][sound_effect_length];
    int16_t lengths[sound_effect_slots] = {};
    Parsed p;
    p.count = sound_effects_parse(reinterpret_cast<const uint8_t*>(text.data()), long(text.size()),
                                  tones, lengths);
    for (int e = 0; e < p.count; e++) p.effects.emplace_back(tones[e], tones[e] + lengths[e]);
    return p;
}

std::string numbers(int from, int count, const char* between = " ") {
    std::string s;
    for (int i = 0; i < count; i++) s += std::to_string(from + i) + between;
    return s;
}

std::vector<int> range(int from, int count) {
    std::vector<int> v;
    for (int i = 0; i < count; i++) v.push_back(from + i);
    return v;
}

struct ParseCase {
    const char* name;
    std::string text;
    std::vector<std::vector<int>> effects;
};

TEST(SoundEffectFile, ParsesByItsRules) {
    std::string seventeen;
    for (int e = 1; e <= 17; e++)
        seventeen += std::to_string(100 * e) + " " + std::to_string(e) + " 0\n";
    std::vector<std::vector<int>> sixteen;
    for (int e = 1; e <= 16; e++) sixteen.push_back({100 * e, e});

    const ParseCase cases[] = {
        {"a comment line, then one effect", "; the intro's tune\r\n440 880 0\r\n", {{440, 880}}},
        {"the last number without a line end", "1000 2000 0 500", {{1000, 2000}}},
        {"a 0 that is the file's last byte", "1000 2000 0", {}},
        {"closed after the 256th tone", numbers(1, 300) + "0\n", {range(1, 256), range(257, 44)}},
        {"a 0 straight after the 256th tone",
         numbers(1, 256) + "0 7 0\n",
         {range(1, 256), {}, {7}}},
        {"only the first 16 effects", seventeen, sixteen},
        {"no closed effect", "440 880\n", {}},
        {"nothing but comments", ";0\n;1 0\n", {}},
        // The byte after a number is used up, so this ";" starts no comment.
        {"a ';' straight after a digit", "440;ab 880 0 ;0 0\n9 0\n", {{440, 880}, {9}}},
        {"any byte ends a number and is skipped", "12,34x0-56\t0\n", {{12, 34}, {56}}},
        {"a lone 0 closes an empty effect", "0 5 0\n", {{}, {5}}},
        {"leading zeros", "007 00 ", {{7}}},
        {"numbers too large for a tone", "99999999999999999999 65535 0\n", {{65535, 65535}}},
        {"a comment runs to the line's end only", "1 ;2 0\n3 0\n", {{1, 3}}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Parsed p = parse(c.text);
        EXPECT_EQ(p.count, int(c.effects.size()));
        EXPECT_EQ(p.effects, c.effects);
    }
    // The count alone, without anywhere to store the tones.
    EXPECT_EQ(sound_effects_parse(reinterpret_cast<const uint8_t*>(seventeen.data()),
                                  long(seventeen.size()), nullptr, nullptr),
              16);
}

class SoundDriver : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_machine();
        host = &tone_host;
        tones_heard.clear();
    }
    void TearDown() override {
        sound_driver_close();
        host = saved_host;
        kit_memory_attach(nullptr, 0);
    }
    // Lets machine time run on by ms.
    void run_for_ms(int ms) { run_machine_until(machine_clock.now_ns + ms * ms_ns); }
    std::string write_effects(const std::string& text, const char* name = "vodad.efs") {
        std::string path = dir.file(name);
        write_file(path, text);
        return path;
    }
    const Host* saved_host = host;
    TempDir dir;
};

TEST_F(SoundDriver, TakesItsMemoryAndTheTimerAndGivesThemBack) {
    reset_machine(3 * 4096 + 16 * 512 - 16);
    EXPECT_EQ(sound_driver_open(4096), kit_no_memory);
    EXPECT_EQ(machine_clock.timer_tick, nullptr);

    reset_machine(3 * 4096 + 16 * 512);
    EXPECT_EQ(sound_driver_open(4096), 0);
    EXPECT_NE(machine_clock.timer_tick, nullptr);
    EXPECT_EQ(kit_alloc(16), nullptr);
    sound_driver_close();
    EXPECT_EQ(machine_clock.timer_tick, nullptr);
    EXPECT_TRUE(kit_memory_all_free(3 * 4096 + 16 * 512));
}

TEST_F(SoundDriver, LoadResults) {
    EXPECT_EQ(sound_effects_load(dir.file("missing.efs").c_str()), kit_cannot_open);
    EXPECT_EQ(sound_effects_load(dir.path().c_str()), kit_cannot_open);
    EXPECT_EQ(sound_effects_load(write_effects("440 880\n").c_str()), kit_no_data);
    EXPECT_EQ(sound_effects_load(write_effects("").c_str()), kit_no_data);
    // Without the driver the file is still judged, but nothing is kept.
    std::string two = write_effects("440 0\n880 0\n", "two.efs");
    EXPECT_EQ(sound_effects_load(two.c_str()), 0);
    EXPECT_EQ(sound_effect_play(1), kit_bad_data);

    ASSERT_EQ(sound_driver_open(4096), 0);
    EXPECT_EQ(sound_effects_load(two.c_str()), 0);
    EXPECT_EQ(sound_effect_play(0), kit_bad_data);
    EXPECT_EQ(sound_effect_play(3), kit_bad_data);
    EXPECT_EQ(sound_effect_play(2), 0);
    // A file that closes no effect leaves none.
    EXPECT_EQ(sound_effects_load(write_effects("440\n").c_str()), kit_no_data);
    EXPECT_EQ(sound_effect_play(1), kit_bad_data);
    sound_driver_close();

    // The file is read whole into the kit's memory.
    reset_machine(3 * 16 + 16 * 512 + 64);
    ASSERT_EQ(sound_driver_open(16), 0);
    EXPECT_EQ(sound_effects_load(write_effects(numbers(100, 20) + "0\n").c_str()), kit_no_memory);
    EXPECT_EQ(sound_effects_load(two.c_str()), 0);
    EXPECT_TRUE(kit_memory_all_free(64));
}

TEST_F(SoundDriver, TempoRange) {
    ASSERT_EQ(sound_driver_open(0), 0);
    for (int tempo : {29, 241, 0, -60}) EXPECT_EQ(sound_tempo_set(tempo), kit_bad_data) << tempo;
    for (int tempo : {30, 240, 60}) EXPECT_EQ(sound_tempo_set(tempo), 0) << tempo;
}

// Each tone sounds for one step of 10 ms at tempo 60, and the step after the
// last one silences the beeper; wait_end returns then.
TEST_F(SoundDriver, StepsTheBeeperAtTheTempo) {
    // An odd size, so that the 3 x size bytes would misalign what follows them.
    ASSERT_EQ(sound_driver_open(4095), 0);
    ASSERT_EQ(sound_effects_load(write_effects("440 880 0\n1000 0\n").c_str()), 0);
    ASSERT_EQ(sound_tempo_set(60), 0);
    int64_t start = machine_clock.now_ns;
    ASSERT_EQ(sound_effect_play(1), 0);
    sound_effect_wait_end();
    ASSERT_EQ(tones_heard.size(), 3u);
    const int hz[3] = {440, 880, 0};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(tones_heard[i].hz, hz[i]);
        EXPECT_EQ(tones_heard[i].on, i < 2);
        EXPECT_EQ(tones_heard[i].at_ns - start, int64_t(i + 1) * 10'000'000);
    }
    EXPECT_LT(machine_clock.now_ns - tones_heard[2].at_ns, 100'000);

    // At tempo 120 a step is 5 ms.
    tones_heard.clear();
    ASSERT_EQ(sound_tempo_set(120), 0);
    start = machine_clock.now_ns;
    ASSERT_EQ(sound_effect_play(2), 0);
    sound_effect_wait_end();
    ASSERT_EQ(tones_heard.size(), 2u);
    EXPECT_EQ(tones_heard[0].hz, 1000);
    EXPECT_EQ(tones_heard[1].at_ns - start, 10'000'000);
}

TEST_F(SoundDriver, PlayRestartsAndCloseSilences) {
    ASSERT_EQ(sound_driver_open(4096), 0);
    ASSERT_EQ(sound_effects_load(write_effects(numbers(101, 20) + "0\n").c_str()), 0);
    ASSERT_EQ(sound_tempo_set(60), 0);
    sound_effect_play(1);
    run_for_ms(55);
    EXPECT_EQ(machine_clock.beeper_hz, 105);
    sound_effect_play(1);
    run_for_ms(10);
    EXPECT_EQ(machine_clock.beeper_hz, 101);
    sound_driver_close();
    EXPECT_EQ(machine_clock.beeper_on, 0);
    // Nothing plays once the driver is closed, and wait_end returns at once.
    int64_t closed = machine_clock.now_ns;
    sound_effect_wait_end();
    run_for_ms(50);
    EXPECT_EQ(machine_clock.beeper_on, 0);
    EXPECT_EQ(tones_heard.back().at_ns, closed);
}

}  // namespace
