// The splash and the intro, frame by frame: what the screen shows at each
// vertical retrace and when the beeper changes.
#include "startup/splash_intro.h"

#include <vector>

#include "formats/sjis.h"
#include "kit_test_support.h"
#include "machine/host.h"
#include "machine_fixture.h"

namespace {

using namespace kit_test;

// What the screen holds as a retrace starts: the state of the frame before it.
struct Frame {
    int message_row;    // the row that shows the message at column 31, or 0
    int message_rows;   // how many rows show it
    uint8_t attribute;  // of its first cell
    int red_15;         // palette register 15, red
    int display_page;
    int dot;         // the displayed page's dot (100, 100)
    bool no_memory;  // row 3 starts with the console's "out of memory"
};

struct Beep {
    long frame;
    int hz, on;
};

std::vector<Frame> frames;
std::vector<Beep> beeps;
long last_retrace;

long retrace_number(int64_t ns) {
    return long(ns * 5642 / 100'000'000'000);
}

bool shows_message(int row) {
    const char message[] = "Are you a Designer?";
    for (int i = 0; i < 19; i++) {
        if (text_screen.chars[row][30 + i] != uint8_t(message[i])) return false;
        if (!(text_screen.attributes[row][30 + i] & 1)) return false;
    }
    return true;
}

Frame frame_now() {
    Frame f = {};
    const char* no_memory = sjis("メモリが足りません");
    f.no_memory = memcmp(text_screen.chars[2], no_memory, strlen(no_memory)) == 0;
    for (int row = 0; row < 25; row++) {
        if (!shows_message(row)) continue;
        if (!f.message_rows++) {
            f.message_row = row + 1;
            f.attribute = text_screen.attributes[row][30];
        }
    }
    f.red_15 = graphics_hw.palette[15][0];
    f.display_page = graphics_hw.display_page;
    f.dot = page_dot(graphics_hw.display_page, 100, 100);
    return f;
}

void frame_poll() {
    long k = retrace_number(machine_clock.now_ns);
    if (k == last_retrace) return;
    last_retrace = k;
    frames.push_back(frame_now());
}
void frame_beeper(int hz, int on) {
    beeps.push_back({long(frames.size()), hz, on});
}
const Host frame_host = {frame_poll, quiet_first_wait, quiet_pointer_moved, frame_beeper,
                         quiet_finish};

// Fifteen effects; the fifteenth sounds 1000 Hz and then 2000 Hz.
std::string fifteen_effects() {
    std::string text = "; effects of the intro\n";
    for (int e = 1; e <= 14; e++) text += std::to_string(100 + e) + " 0\n";
    return text + "1000 1000 2000 2000 0\n";
}

const uint8_t white = 0xE1, magenta = 0x61;

class SplashIntro : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_machine();
        host = &frame_host;
        frames.clear();
        beeps.clear();
        // Start half-way into a frame, as after the confirmation.
        machine_clock.now_ns = 5'000'000'000;
        last_retrace = retrace_number(machine_clock.now_ns);
        ASSERT_EQ(getcwd(saved_dir, sizeof saved_dir), saved_dir);
        ASSERT_EQ(chdir(dir.path().c_str()), 0);
    }
    void TearDown() override {
        EXPECT_EQ(chdir(saved_dir), 0);
        host = saved_host;
        kit_memory_attach(nullptr, 0);
    }
    const Host* saved_host = host;
    char saved_dir[4096];
    TempDir dir;
};

TEST_F(SplashIntro, MessageRisesBlinksAndGoesWhileTheEffectPlays) {
    write_file("vodad.efs", fifteen_effects());
    run_intro();

    // 40 retraces of starts, 16 of rising, 96 of blinking, 60 standing clear.
    ASSERT_GE(frames.size(), 212u);
    for (long k = 0; k < 212; k++) {
        SCOPED_TRACE("retrace " + std::to_string(k));
        const Frame& f = frames[k];
        // Frame k shows what was drawn in the retrace before.
        if (k < 40) {
            EXPECT_EQ(f.message_rows, 0);
        } else if (k < 56) {
            EXPECT_EQ(f.message_rows, 1);
            EXPECT_EQ(f.message_row, 24 - (k - 40));
        } else if (k < 152) {
            EXPECT_EQ(f.message_row, 9);
            EXPECT_EQ(f.message_rows, 1);
            EXPECT_EQ(f.attribute, (k - 56) % 2 ? magenta : white);
        } else {
            EXPECT_EQ(f.message_rows, 0);
        }
    }
    EXPECT_EQ(frames[151].attribute, magenta);
    for (int row = 0; row < 25; row++) EXPECT_FALSE(shows_message(row));
    EXPECT_EQ(text_screen.chars[8][30], ' ');

    // Started at 10, 20, 30 and 40 retraces, restarted at once, played out:
    // each tone for 10 ms, then silence, long before the clearing.
    std::vector<int> starts;
    for (size_t i = 0; i < beeps.size(); i++)
        if (beeps[i].hz == 1000 && (i == 0 || beeps[i - 1].hz != 1000))
            starts.push_back(int(beeps[i].frame));
    EXPECT_EQ(starts, (std::vector<int>{10, 20, 30, 40}));
    ASSERT_FALSE(beeps.empty());
    EXPECT_EQ(beeps.back().on, 0);
    EXPECT_EQ(beeps[beeps.size() - 2].hz, 2000);
    EXPECT_EQ(machine_clock.beeper_on, 0);
    EXPECT_EQ(machine_clock.timer_tick, nullptr);
    EXPECT_TRUE(kit_memory_all_free());

    // The intro is text only: the graphics are never started.
    EXPECT_EQ(graphics_hw.mode_set, 0);
    for (long i = 0; i < port_log.count; i++) EXPECT_NE(port_log_at(i).port, 0xA2);
}

TEST_F(SplashIntro, IntroWithoutTheDriversMemoryRunsSilent) {
    reset_machine(3 * 4096 + 16 * 512 - 16);
    machine_clock.now_ns = 5'000'000'000;
    last_retrace = retrace_number(machine_clock.now_ns);
    write_file("vodad.efs", fifteen_effects());
    text_cursor_set(1, 3);
    run_intro();

    ASSERT_GE(frames.size(), 212u);
    EXPECT_TRUE(frames[0].no_memory);
    EXPECT_EQ(frames[50].message_row, 14);
    EXPECT_TRUE(beeps.empty());
    EXPECT_EQ(machine_clock.timer_tick, nullptr);
}

TEST_F(SplashIntro, EffectFileDecidesWhetherTheAnimationRuns) {
    struct Case {
        const char* name;
        const char* text;
        bool animation;
    };
    const Case cases[] = {
        {"no closed effect", "440 880\n", false},
        {"one comment line and one effect", "; a tune\n440 880 0\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frames.clear();
        write_file("vodad.efs", c.text);
        run_intro();
        EXPECT_EQ(frames.size() >= 212, c.animation);
        EXPECT_TRUE(beeps.empty());
        EXPECT_EQ(machine_clock.timer_tick, nullptr);
        EXPECT_TRUE(kit_memory_all_free());
    }
}

// 1 + 17 x 2 retraces of fade, 100 of the picture standing, then blank.
TEST_F(SplashIntro, SplashFadesInStandsAndVanishes) {
    Picture picture = {640, 400, Bytes(640 * 400, 15), {}};
    for (int i = 0; i < 16; i++) picture.levels[i][0] = picture.levels[i][1] = 15;
    write_file("rokum.mag", encode_mag(picture));
    show_splash();
    int64_t ended = machine_clock.now_ns;

    ASSERT_EQ(frames.size(), 135u);
    for (int k = 0; k <= 134; k++) {
        SCOPED_TRACE("retrace " + std::to_string(k));
        int level = k <= 34 ? 6 * ((k - 1) / 2) : 100;
        EXPECT_EQ(frames[k].display_page, 0);
        EXPECT_EQ(frames[k].red_15, 15 * level / 100);
        EXPECT_EQ(frames[k].dot, 15);
    }
    // Cleared at once as the last retrace starts; the palette stays.
    EXPECT_EQ(retrace_number(ended), last_retrace);
    Frame last = frame_now();
    EXPECT_EQ(last.dot, 0);
    EXPECT_EQ(last.red_15, 15);
    EXPECT_TRUE(kit_memory_all_free());
}

TEST_F(SplashIntro, DamagedSplashRunsOverTheBlankPage) {
    write_file("rokum.mag", std::string("MAKI02  PC98 cut short"));
    palette_defaults_load();
    show_splash();
    ASSERT_EQ(frames.size(), 135u);
    EXPECT_EQ(frames[20].dot, 0);
    EXPECT_EQ(frames[134].red_15, 10);  // the standard grey of entry 15
    EXPECT_TRUE(kit_memory_all_free());
}

}  // namespace
