/*
 * Checks that host_write_open obeys the folder set by host_keep_folder. The fixture sets that
 * folder before each test and clears it afterwards, because the setting outlives the fixture
 * object. One test tries names inside and outside the folder and then looks at what is on disk;
 * the other lifts the limit and writes beside the folder.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "folder_fixture.h"
#include "machine/dos/host_files.h"

namespace fs = std::filesystem;

namespace {

// The test's folder holds "kept", the folder whose files alone are kept,
// with a folder "sub" inside it; the current folder is "kept".
class KeptFolder : public FolderTest {
  protected:
    void SetUp() override {
        FolderTest::SetUp();
        fs::create_directories("kept/sub");
        fs::current_path("kept");
        kept = fs::current_path().string();
        // The string is a member, so the pointer passed here stays valid until TearDown clears the
        // setting.
        host_keep_folder(kept.c_str());
    }
    void TearDown() override {
        host_keep_folder(nullptr);
        FolderTest::TearDown();
    }
    std::string kept;
};

// Where a name leads decides, not its spelling: "sub/../back.ptn" ends in "kept" and is written,
// "sub/../../out.sav" climbs one folder higher and is refused. A file in "sub" is refused too.
TEST_F(KeptFolder, OnlyNamesInTheFolderAreWritten) {
    const std::string outside = dir.string();
    const struct {
        std::string name;
        int how;
        bool written;
    } cases[] = {
        {"in.ptn", host_replace, true},
        {"./dot.ptn", host_replace, true},
        {"sub/../back.ptn", host_replace, true},
        {"../kept/again.ptn", host_new_file, true},
        {kept + "/whole.ptn", host_replace, true},
        {"../lost.ptn", host_replace, false},
        {"../lost.sav", host_new_file, false},
        {outside + "/far.ptn", host_replace, false},
        {"sub/../../out.sav", host_new_file, false},
        {"sub/deep.ptn", host_replace, false},
        {"..", host_replace, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HostWrite w;
        // Cleared so that an EACCES left by an earlier row cannot pass for this one's.
        errno = 0;
        int outcome = host_write_open(&w, c.name.c_str(), c.how);
        if (!c.written) {
            EXPECT_EQ(outcome, host_write_cannot_create);
            EXPECT_EQ(errno, EACCES);
            continue;
        }
        ASSERT_EQ(outcome, host_write_opened);
        fputs("new", w.stream);
        EXPECT_EQ(host_write_close(&w, 1), 1);
    }
    // Nothing was written beside the kept folder or inside its folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::is_empty("sub"));
    for (const char* name : {"in.ptn", "dot.ptn", "back.ptn", "again.ptn", "whole.ptn"}) {
        EXPECT_EQ(read_bytes(name), "new") << name;
    }
}

TEST_F(KeptFolder, NoFolderNamedKeepsEveryFolder) {
    // Undoes SetUp's setting; the current folder is still "kept", so "../beside.ptn" lands in dir.
    host_keep_folder(nullptr);
    HostWrite w;
    ASSERT_EQ(host_write_open(&w, "../beside.ptn", host_replace), host_write_opened);
    EXPECT_EQ(host_write_close(&w, 1), 1);
    EXPECT_TRUE(fs::exists(dir / "beside.ptn"));
}

}  // namespace
