#include "machine/dos/host_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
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

// What killed saves left goes at the next save in the folder: this user's
// temporary files that no running save holds. The one a save is writing,
// a link of such a name, another name and a file in another folder stay.
TEST_F(HostFiles, ASaveSweepsAwayStaleTemporaries) {
    write_bytes("ZIRED-ABCDEF.$$$", "killed");
    write_bytes("ZIRED-0123XY.$$$", "killed");
    write_bytes("ZIRED-ABCDEF.$$$.old", "other");
    write_bytes("folder/ZIRED-ABCDEF.$$$", "elsewhere");
    fs::create_symlink("taken", "ZIRED-LINK00.$$$");
    HostWrite running;
    ASSERT_EQ(host_write_open(&running, "taken", host_replace), host_write_opened);
    std::string held = fs::path(running.temp).filename().string();
    EXPECT_FALSE(fs::exists("ZIRED-ABCDEF.$$$"));
    EXPECT_FALSE(fs::exists("ZIRED-0123XY.$$$"));

    write_bytes("ZIRED-ABCDEF.$$$", "killed again");
    HostWrite next;
    ASSERT_EQ(host_write_open(&next, "fresh", host_replace), host_write_opened);
    EXPECT_FALSE(fs::exists("ZIRED-ABCDEF.$$$"));
    EXPECT_TRUE(fs::exists(held));
    fputs("next", next.stream);
    EXPECT_EQ(host_write_close(&next, 1), 1);
    fputs("new", running.stream);
    EXPECT_EQ(host_write_close(&running, 1), 1);
    EXPECT_EQ(read_bytes("taken"), "new");
    EXPECT_TRUE(fs::is_symlink("ZIRED-LINK00.$$$"));
    EXPECT_TRUE(fs::exists("ZIRED-ABCDEF.$$$.old"));
    EXPECT_TRUE(fs::exists("folder/ZIRED-ABCDEF.$$$"));
    EXPECT_FALSE(fs::exists(held));
}

// Written in place, the file is grown to its new size before a byte of it
// is written, so that a full disk (here a limit on the file's size) leaves
// the old text whole.
TEST_F(HostFiles, InPlaceReservesTheNewSizeFirst) {
    ASSERT_EQ(link("taken", "other"), 0);
    HostWrite w;
    ASSERT_EQ(host_write_open(&w, "taken", host_replace | host_backed_up, nullptr, 8),
              host_write_opened);
    EXPECT_TRUE(w.in_place);
    fputs("new text", w.stream);
    EXPECT_EQ(host_write_close(&w, 1), 1);
    EXPECT_EQ(read_bytes("other"), "new text");

    {
        rlimit saved, limit;
        getrlimit(RLIMIT_FSIZE, &saved);
        limit = saved;
        limit.rlim_cur = 4096;
        auto previous = signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
        EXPECT_EQ(host_write_open(&w, "taken", host_replace | host_backed_up, nullptr, 100000),
                  host_write_cannot_create);
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, previous);
    }
    EXPECT_EQ(read_bytes("taken"), "new text");
    // Without a backup on the disk, the second name is split off instead.
    ASSERT_EQ(host_write_open(&w, "taken", host_replace, nullptr, 3), host_write_opened);
    EXPECT_FALSE(w.in_place);
    fputs("own", w.stream);
    EXPECT_EQ(host_write_close(&w, 1), 1);
    EXPECT_EQ(read_bytes("taken"), "own");
    EXPECT_EQ(read_bytes("other"), "new text");
}

}  // namespace
