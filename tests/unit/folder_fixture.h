// A test that works in a folder of its own under /tmp, made the current
// folder for the test and removed after it, with small readers and writers
// of whole files.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class FolderTest : public testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/zired-test.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        previous_dir = std::filesystem::current_path();
        std::filesystem::current_path(dir);
    }
    void TearDown() override {
        std::filesystem::current_path(previous_dir);
        std::filesystem::remove_all(dir);
    }
    static std::string read_bytes(const char* name) {
        std::ifstream in(name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write_bytes(const char* name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    std::filesystem::path dir, previous_dir;
};
