// The settings table read once: each ZIRED_* setting into the record the
// host is handed, into the machine's environment for the program, and the
// ones a replay needs into the recording's heading. The refusals of values
// out of range are tests/e2e/process/settings.sh.
#include "hosts/settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "machine/machine.h"
#include "machine/model.h"

namespace {

const char* const names[] = {
    "ZIRED_HOST",    "ZIRED_MOUSE",     "ZIRED_SCALE",      "ZIRED_MOUSE_CAPTURE",
    "ZIRED_MEASURE", "ZIRED_WRITE_US",  "ZIRED_DOS_MEMORY", "ZIRED_KIT_MEMORY",
    "ZIRED_SCRIPT",  "ZIRED_AUDIO_OUT", "ZIRED_RECORD",     "ZIRED_LANG",
};

struct SettingsRead : testing::Test {
    void SetUp() override {
        for (const char* name : names) unsetenv(name);
    }
    void TearDown() override {
        SetUp();
        environment_set(nullptr, 0);
    }
};

std::string noted;
void note(const char* name, const char* value) {
    noted += std::string(name) + "=" + value + ";";
}

TEST_F(SettingsRead, NoneGivenIsEveryDefault) {
    setenv("ZIRED_SCALE", "", 1);
    Settings s;
    ASSERT_EQ(settings_read(&s), 1);
    EXPECT_EQ(s.host, nullptr);
    EXPECT_EQ(s.mouse, nullptr);
    EXPECT_EQ(s.scale, 0);
    EXPECT_EQ(s.mouse_capture, 0);
    EXPECT_EQ(s.measure, 0);
    EXPECT_EQ(s.write_us, 10);
    EXPECT_EQ(s.dos_memory, 491520);
    EXPECT_EQ(s.kit_memory, -1);
    EXPECT_EQ(s.script, nullptr);
    EXPECT_EQ(s.audio_out, nullptr);
    EXPECT_EQ(s.record, nullptr);
    EXPECT_EQ(dos_getenv("ZIRED_SCALE"), nullptr);
}

TEST_F(SettingsRead, GivenValuesReachTheRecordTheProgramAndTheReplay) {
    setenv("ZIRED_HOST", "headless", 1);
    setenv("ZIRED_MOUSE", "nec", 1);
    setenv("ZIRED_SCALE", "8", 1);
    setenv("ZIRED_WRITE_US", "0", 1);
    setenv("ZIRED_DOS_MEMORY", "", 1);
    setenv("ZIRED_KIT_MEMORY", "0", 1);
    setenv("ZIRED_SCRIPT", "my session.zs", 1);
    Settings s;
    ASSERT_EQ(settings_read(&s), 1);
    EXPECT_STREQ(s.host, "headless");
    EXPECT_STREQ(s.mouse, "nec");
    EXPECT_EQ(s.scale, 8);
    EXPECT_EQ(s.write_us, 0);
    EXPECT_EQ(s.dos_memory, 491520);
    EXPECT_EQ(s.kit_memory, 0);
    EXPECT_STREQ(s.script, "my session.zs");
    // The program reads each given setting through the machine.
    EXPECT_STREQ(dos_getenv("ZIRED_MOUSE"), "nec");
    EXPECT_STREQ(dos_getenv("ZIRED_SCRIPT"), "my session.zs");
    EXPECT_EQ(dos_getenv("ZIRED_DOS_MEMORY"), nullptr);
    // A replay needs the driver, machine time and memory as they were, an
    // empty one too; the files are the replay's own.
    noted.clear();
    settings_for_replay(note);
    EXPECT_EQ(noted, "ZIRED_MOUSE=nec;ZIRED_WRITE_US=0;ZIRED_DOS_MEMORY=;");
}

}  // namespace
