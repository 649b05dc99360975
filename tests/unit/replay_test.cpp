// What a replay of a recorded session relies on: the recording reads back as
// the same timeline, and both hosts skip idle time by the same steps.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "hosts/script/recorder.h"
#include "hosts/script/script.h"
#include "machine/machine.h"
#include "machine/model.h"
#include "machine/pacing.h"

namespace {

const int64_t ms = 1'000'000;

struct Noted {
    int64_t at_ns;
    ScriptAction action;
    int a, b;
};

TEST(Replay, ARecordingReadsBackAsTheSameTimeline) {
    std::string path = testing::TempDir() + "recording.zs";
    char program[] = "zired";
    char option[] = "-lmy file.ptn";
    char* argv[] = {program, option, nullptr};
    ASSERT_EQ(recorder_open(path.c_str(), 2, argv), 0);
    recorder_move(685 * ms, 100, 100);
    recorder_button(802 * ms, 0, 1);
    recorder_move(803 * ms, 101, 100);
    recorder_button(803 * ms, 0, 0);
    // The two words of a character and a key right after them.
    recorder_key(900 * ms, 0x008A);
    recorder_key(900 * ms, 0x00BF);
    recorder_key(901 * ms, 0x1C0D);
    recorder_move(905 * ms, 639, 399);
    recorder_hold_tab(1000 * ms, 1);
    recorder_hold_tab(1040 * ms, 0);
    recorder_shot(1100 * ms, "zired-0001.png");
    recorder_close_button(1200 * ms);
    recorder_break(1200 * ms);
    // Left alone for more than an hour, longer than one wait may be.
    const int64_t later = 1200 * ms + 7'500'000 * ms;
    recorder_move(later, 1, 2);
    recorder_finish(later);

    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    Script script;
    std::string error;
    ASSERT_EQ(script_parse(text.str().data(), text.str().size(), &script, &error), 0) << error;
    const Noted noted[] = {
        {685 * ms, act_move, 100, 100}, {802 * ms, act_press, 0, 0},
        {803 * ms, act_move, 101, 100}, {803 * ms, act_release, 0, 0},
        {900 * ms, act_key, 0x008A, 0}, {900 * ms, act_key, 0x00BF, 0},
        {901 * ms, act_key, 0x1C0D, 0}, {905 * ms, act_move, 639, 399},
        {1000 * ms, act_hold, 1, 0},    {1040 * ms, act_hold, 0, 0},
        {1100 * ms, act_shot, 0, 0},    {1200 * ms, act_close, 0, 0},
        {1200 * ms, act_break, 0, 0},   {later, act_move, 1, 2},
    };
    ASSERT_EQ(script.events.size(), sizeof noted / sizeof noted[0]) << text.str();
    for (size_t i = 0; i < script.events.size(); i++) {
        const ScriptEvent& e = script.events[i];
        EXPECT_EQ(e.at_ns, noted[i].at_ns) << "event " << i;
        EXPECT_EQ(e.action, noted[i].action) << "event " << i;
        EXPECT_EQ(e.a, noted[i].a) << "event " << i;
        EXPECT_EQ(e.b, noted[i].b) << "event " << i;
    }
    EXPECT_EQ(script.events[10].text, "zired-0001.png");
    std::remove(path.c_str());
}

void no_tick() {}

int64_t retrace_start(int k) {
    return (k * 100'000'000'000LL + 5641) / 5642;
}

TEST(Replay, IdleTimeIsSkippedToJustBeforeARetrace) {
    machine_reset();
    machine_clock.now_ns = 100 * ms;
    machine_clock.last_activity_ns = 100 * ms - idle_after_ns;
    EXPECT_FALSE(machine_idle());
    machine_clock.last_activity_ns--;
    EXPECT_TRUE(machine_idle());

    // A polling program: up to 10 s on, to just before the retrace there.
    text_screen.cursor_shown = 0;
    EXPECT_EQ(idle_step_limit(), retrace_start(569) - 1);
    // A program that waits for retraces is not idle, nor for a while after.
    machine_clock.now_ns = retrace_start(6);
    EXPECT_FALSE(machine_idle());
    machine_clock.now_ns = retrace_start(6) + idle_after_ns;
    EXPECT_FALSE(machine_idle());
    machine_clock.now_ns++;
    EXPECT_TRUE(machine_idle());
    // Polls that follow each other are idle; time spent between them is work.
    idle_poll_done();
    machine_clock.now_ns += machine_clock.poll_ns;
    EXPECT_TRUE(machine_idle());
    idle_poll_done();
    machine_clock.now_ns += machine_clock.poll_ns + machine_clock.write_ns;
    EXPECT_FALSE(machine_idle());
    int64_t worked = machine_clock.now_ns;
    while (machine_clock.now_ns <= worked + idle_after_ns) {
        idle_poll_done();
        machine_clock.now_ns += machine_clock.poll_ns;
        EXPECT_EQ(machine_idle(), machine_clock.now_ns - worked > idle_after_ns);
    }
    // A break waits for its handler, which runs as the poll ends.
    input_break();
    EXPECT_FALSE(machine_idle());
    machine_clock.break_flag = 0;
    EXPECT_TRUE(machine_idle());
    // The text cursor blinks at every 16th retrace.
    text_screen.cursor_shown = 1;
    machine_clock.now_ns = retrace_start(14) + 1;
    EXPECT_EQ(idle_step_limit(), retrace_start(16) - 1);
    // The timer's next tick comes first.
    timer_hook(no_tick, 1000);
    EXPECT_EQ(idle_step_limit(), retrace_start(14) + 1 + ms);
    timer_hook(nullptr, 0);
    // A machine that has run for a month still steps just short of a retrace.
    machine_clock.now_ns = 30LL * 24 * 3600 * 1000 * ms + 5 * ms;
    int64_t limit = idle_step_limit();
    EXPECT_GT(limit, machine_clock.now_ns);
    EXPECT_LE(limit, machine_clock.now_ns + 10000 * ms);
    EXPECT_EQ(retrace_time_after(limit), limit + 1);
    machine_reset();
}

}  // namespace
