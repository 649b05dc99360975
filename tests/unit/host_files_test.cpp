/*
 * Checks how the host file calls classify a name, open it for reading, and write to it through a
 * HostWrite. The fixture fills the current folder with one entry of each awkward kind, and the
 * tests then go through tables of names with the expected outcome. A write is opened, filled
 * through its stream and closed with a flag that says whether to keep it. Counting the folder's
 * entries at the end shows whether anything extra was left behind.
 */
#include "machine/dos/host_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "folder_fixture.h"

namespace fs = std::filesystem;

namespace {

// Starts each test with four entries: a directory, a FIFO, a file holding "old" and a link whose
// target does not exist. The entry counts in the tests build on that number.
class HostFiles : public FolderTest {
  protected:
    void SetUp() override {
        FolderTest::SetUp();
        fs::create_directory("folder");
        ASSERT_EQ(mkfifo("fifo", 0644), 0);
        write_bytes("taken", "old");
        fs::create_symlink("missing-target", "dangling");
    }
    // A link counts as one entry whether or not its target exists, since the iteration lists names
    // without following them.
    static int entries() {
        return static_cast<int>(
            std::distance(fs::directory_iterator("."), fs::directory_iterator()));
    }
};

TEST_F(HostFiles, OnlyARegularFileOpensForReading) {
    // Links are followed: "dangling" counts as no file because its target is missing, although the
    // link itself exists.
    const struct {
        const char* name;
        int kind;
        bool opens;
    } cases[] = {
        {"taken", host_regular_file, true}, {"folder", host_directory, false},
        {"fifo", host_special_file, false}, {"/dev/zero", host_special_file, false},
        {"none", host_no_file, false},      {"dangling", host_no_file, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(host_file_kind(c.name), c.kind);
        // A FIFO without a writer would hold a blocking open for ever.
        FILE* file = host_open_read(c.name);
        EXPECT_EQ(file != nullptr, c.opens);
        if (file) fclose(file);
    }
}

TEST_F(HostFiles, WhatEachNameTakesForWriting) {
    // The rows share one folder and run in order. The third creates missing-target through the
    // link, so by the last row "dangling" leads to a real file.
    const struct {
        const char* name;
        int how;
        int outcome;
        bool in_place;
    } cases[] = {
        {"taken", host_replace, host_write_opened, false},
        {"new", host_replace, host_write_opened, false},
        {"dangling", host_replace, host_write_opened, false},
        {"/dev/null", host_replace, host_write_opened, true},
        {"folder", host_replace, host_write_is_directory, false},
        {"fifo", host_replace, host_write_special, false},
        {"none/new", host_replace, host_write_cannot_create, false},
        {"fresh", host_new_file, host_write_opened, false},
        {"taken", host_new_file, host_write_exists, false},
        {"dangling", host_new_file, host_write_exists, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.how == host_new_file ? " (new file)" : ""));
        HostWrite w;
        ASSERT_EQ(host_write_open(&w, c.name, c.how), c.outcome);
        // After a refused open there is no stream to write to or close.
        if (c.outcome != host_write_opened) continue;
        // Only the device is written directly.
        EXPECT_EQ(w.in_place, c.in_place);
        fputs("new", w.stream);
        EXPECT_EQ(host_write_close(&w, 1), 1);
    }
    EXPECT_EQ(read_bytes("taken"), "new");
    EXPECT_EQ(read_bytes("new"), "new");
    EXPECT_EQ(read_bytes("fresh"), "new");
    // A link stays a link, now to a file that holds the text.
    EXPECT_TRUE(fs::is_symlink("dangling"));
    // The seven entries counted below are the fixture's four plus new, missing-target and fresh;
    // the refused names added nothing.
    EXPECT_EQ(read_bytes("missing-target"), "new");
    // No temporary file is left of any of them.
    EXPECT_EQ(entries(), 7);
}

TEST_F(HostFiles, WhatIsNotKeptLeavesNothingBehind) {
    for (int how : {host_replace, host_new_file}) {
        HostWrite w;
        ASSERT_EQ(host_write_open(&w, how == host_replace ? "taken" : "fresh", how),
                  host_write_opened);
        fputs("new", w.stream);
        // Closing with 0 gives the write up and returns 0, where a kept one returned 1.
        EXPECT_EQ(host_write_close(&w, 0), 0);
    }
    // The old text survives although "new" was already written to the stream, so the target is not
    // touched before a close that keeps the write.
    EXPECT_EQ(read_bytes("taken"), "old");
    EXPECT_FALSE(fs::exists("fresh"));
    EXPECT_EQ(entries(), 4);
}

}  // namespace
