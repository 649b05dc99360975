// The machine's environment: the program reads the settings the machine was
// started with as a DOS program reads its environment, and --help walks
// every setting the machine may be started with.
#include <gtest/gtest.h>

#include <string>

#include "machine/machine.h"
#include "machine/model.h"

namespace {

const EnvironmentRow rows[] = {
    {{"ZIRED_LANG", "en|ja", "the language of the texts"}, "en"},
    {{"ZIRED_EMPTY", "1", "given empty"}, ""},
    {{"ZIRED_UNSET", "FILE", "not given"}, nullptr},
};

struct Environment : testing::Test {
    void SetUp() override { environment_set(rows, 3); }
    void TearDown() override { environment_set(nullptr, 0); }
};

TEST_F(Environment, GivesTheValueOfAGivenSettingOnly) {
    ASSERT_NE(dos_getenv("ZIRED_LANG"), nullptr);
    EXPECT_STREQ(dos_getenv("ZIRED_LANG"), "en");
    // Empty is none; names are whole and exact.
    for (const char* name :
         {"ZIRED_EMPTY", "ZIRED_UNSET", "ZIRED_LAN", "ZIRED_LANGX", "zired_lang", "PATH", ""}) {
        EXPECT_EQ(dos_getenv(name), nullptr) << name;
    }
    // A reset of the machine leaves what it was started with.
    machine_reset();
    EXPECT_STREQ(dos_getenv("ZIRED_LANG"), "en");
}

TEST_F(Environment, TellsEverySettingInOrderThenNothing) {
    std::string told;
    for (int i = 0; setting_help(i); i++) {
        told += std::string(setting_help(i)->name) + "=" + setting_help(i)->shown + ";";
    }
    EXPECT_EQ(told, "ZIRED_LANG=en|ja;ZIRED_EMPTY=1;ZIRED_UNSET=FILE;");
    EXPECT_EQ(setting_help(-1), nullptr);
    environment_set(nullptr, 0);
    EXPECT_EQ(setting_help(0), nullptr);
    EXPECT_EQ(dos_getenv("ZIRED_LANG"), nullptr);
}

}  // namespace
