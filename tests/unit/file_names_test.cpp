#include "files/file_names.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "editor/pattern_store.h"
#include "folder_fixture.h"

namespace fs = std::filesystem;

namespace {

// A name whose last byte is 5Ch, the second byte of "表" in Shift_JIS.
const std::string ends_in_5c = "dir\\\x95\x5C";

struct NameCase {
    std::string name;
    std::string expected;
};

// A name gets ".ptn" unless it is empty, ends in a separator, already has a dot in its last part,
// or has no room. 75 bytes plus 4 plus the NUL fill the 80-byte field exactly; 76 would need 81,
// so that name stays as it is.
TEST(FileNames, DefaultExtension) {
    const NameCase cases[] = {
        {"vodad", "vodad.ptn"},
        {"vodad.ptn", "vodad.ptn"},
        {"a:\\work.old\\set", "a:\\work.old\\set.ptn"},
        {"a:\\work\\", "a:\\work\\"},
        {"set.", "set."},
        {"", ""},
        {"a:/work/set", "a:/work/set.ptn"},
        {"a:/work/", "a:/work/"},
        // A "." after the last "/" counts even when a "\" follows it.
        {"a:/work.v2\\set", "a:/work.v2\\set"},
        {ends_in_5c, ends_in_5c},
        {std::string(75, 'n'), std::string(75, 'n') + ".ptn"},
        {std::string(76, 'n'), std::string(76, 'n')},
    };
    for (const NameCase& c : cases) {
        char field[path_field_bytes] = {};
        // Copies the terminating NUL too. The field has to be full-sized because the extension is
        // added in place.
        memcpy(field, c.name.c_str(), c.name.size() + 1);
        add_default_extension(field);
        EXPECT_EQ(std::string(field), c.expected) << c.name;
    }
}

// Replaces only the last extension of the last part, or appends one. The limit applies to the
// result, not the input: 75 bytes plus ".p" is cut back to 75 before ".bak" is added, so it fits.
TEST(FileNames, BackupName) {
    const NameCase cases[] = {
        {"vodad.ptn", "vodad.bak"},
        {"a:\\work\\vodad.ptn", "a:\\work\\vodad.bak"},
        {"a:\\work.old\\set", "a:\\work.old\\set.bak"},
        {"set.tar.ptn", "set.tar.bak"},
        {"set.", "set.bak"},
        {"a:/work/set", "a:/work/set.bak"},
        {"a:/work.v2\\set", "a:/work.v2\\set.bak"},
        {"set.bak", "set.bak"},
        {ends_in_5c, ends_in_5c + ".bak"},
        {std::string(75, 'n'), std::string(75, 'n') + ".bak"},
        {std::string(75, 'n') + ".p", std::string(75, 'n') + ".bak"},
    };
    for (const NameCase& c : cases) {
        char out[path_field_bytes];
        EXPECT_EQ(backup_name(c.name.c_str(), out), 1) << c.name;
        EXPECT_EQ(std::string(out), c.expected) << c.name;
    }
    // Names whose backup name would not fit an 80-byte field.
    for (const std::string& name : {std::string(76, 'n'), std::string(76, 'n') + ".p"}) {
        // A refusal must also leave an empty string, so a caller can't go on with a truncated
        // name.
        char out[path_field_bytes];
        EXPECT_EQ(backup_name(name.c_str(), out), 0) << name;
        EXPECT_STREQ(out, "");
    }
}

using FilesOnDisk = FolderTest;

TEST_F(FilesOnDisk, FileExists) {
    fs::create_directory("work");
    write_bytes(".hidden", "");
    write_bytes("set.ptn", "");
    write_bytes("\xE8\xA1\xA8.ptn", "");  // "表.ptn" on the host
    struct Case {
        const char* name;
        int exists;
    };
    // Folders count as existing, "\" works as a separator, and a Shift_JIS name finds its UTF-8
    // file on the host. Wildcards are not expanded, although "*.ptn" would match files here.
    const Case cases[] = {
        {"work", 1},
        {"work/", 1},
        {".hidden", 1},
        {"set.ptn", 1},
        {"work\\..\\set.ptn", 1},
        {"\x95\x5C.ptn", 1},
        {"none.ptn", 0},
        {"none/set.ptn", 0},
        {"*.ptn", 0},
        {"set.pt?", 0},
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(file_exists(c.name), c.exists) << c.name;
}

TEST_F(FilesOnDisk, TheBackupIsADosTextCopy) {
    // Bare line ends, a line longer than a piece, a NUL, and a Ctrl-Z that
    // ends the text.
    const std::string long_line(300, 'x');
    const std::string nul(1, '\0');
    // The literal is split after \x1a because the "af" of "after" would otherwise be read as
    // further hex digits.
    const std::string text = "one\n" + long_line + "\r\nnul" + nul + "byte\n\x1a" + "after\n";
    write_bytes("set.ptn", text);
    ASSERT_EQ(make_backup("set.ptn"), 1);
    // Bare line feeds become CR LF, an existing CR LF is not doubled, and the NUL passes through.
    // The copy ends before the Ctrl-Z.
    EXPECT_EQ(read_bytes("set.bak"), "one\r\n" + long_line + "\r\nnul" + nul + "byte\r\n");
    EXPECT_EQ(read_bytes("set.ptn"), text);
}

TEST_F(FilesOnDisk, NothingToCopyMakesNoBackup) {
    fs::create_directory("folder.ptn");
    write_bytes("set.bak", "kept");
    for (const char* name : {"none.ptn", "folder.ptn", "set.bak", "/dev/null"}) {
        EXPECT_EQ(make_backup(name), backup_not_needed) << name;
    }
    EXPECT_EQ(read_bytes("set.bak"), "kept");
    EXPECT_FALSE(fs::exists("none.bak"));
    EXPECT_FALSE(fs::exists("folder.bak"));
    EXPECT_FALSE(fs::exists("/dev/null.bak"));
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 2);
}

// A backup's name is as long as the host lets a name be, not as long as the
// dialog's field: it fails only where the host itself refuses the name.
TEST_F(FilesOnDisk, ALongNameHasItsBackupWhereTheHostTakesIt) {
    const std::string fits(251, 'n'), too_long(252, 'n');
    write_bytes(fits.c_str(), "long");
    write_bytes(too_long.c_str(), "long");
    EXPECT_EQ(make_backup(fits.c_str()), backup_made);
    EXPECT_EQ(read_bytes((fits + ".bak").c_str()), "long");
    EXPECT_EQ(make_backup(too_long.c_str()), backup_failed);
    EXPECT_STREQ(backup_failure(), strerror(ENAMETOOLONG));
}

}  // namespace
