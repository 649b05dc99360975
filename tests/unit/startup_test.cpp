// Start-up and the end, in-process on the machine model: the options and the
// summary they lead to, the fixed texts, the program's directory, the work
// memory, the confirmation with its abort, the shutdown and the break.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "display/pages.h"
#include "display/planar.h"
#include "display/text_layer.h"
#include "editor/pattern_store.h"
#include "editor_fixture.h"
#include "formats/sjis.h"
#include "input/mouse.h"
#include "kit/kit.h"
#include "machine/host.h"
#include "machine/key_codes.h"
#include "machine/machine.h"
#include "machine/model.h"
#include "machine_fixture.h"
#include "startup/options.h"
#include "startup/shutdown.h"
#include "startup/start_editor.h"

namespace fs = std::filesystem;

namespace {

const long far_work_bytes = 256016;

std::string sjis_of(const char* utf8) {
    char out[1024];
    EXPECT_GE(utf8_to_sjis(utf8, out, sizeof out), 0) << utf8;
    return out;
}

// A text row (1-based) as Shift_JIS bytes, trailing blanks dropped.
std::string text_row(int row) {
    std::string bytes(reinterpret_cast<const char*>(text_screen.chars[row - 1]), text_columns);
    bytes.erase(bytes.find_last_not_of(' ') + 1);
    return bytes;
}

std::string utf8_row(int row) {
    std::string bytes = text_row(row);
    char out[text_columns * 4 + 1];
    int n = sjis_to_utf8_lossy(bytes.data(), static_cast<int>(bytes.size()), out, sizeof out);
    return std::string(out, n > 0 ? static_cast<size_t>(n) : 0);
}

int text_cleared() {
    for (int row = 1; row < text_rows; row++) {
        if (!text_row(row).empty()) return 0;
    }
    return 1;
}

int palette_standard() {
    for (int i = 0; i < 16; i++) {
        for (int c = 0; c < 3; c++) {
            if (graphics_hw.palette[i][c] != default_palette[i][c]) return 0;
        }
    }
    return 1;
}

// A host that acts at given polls, as a user would while the program runs,
// and that tells, when the program ends, how it left the machine.
void (*on_poll)(long poll);
long polls;
void test_poll() {
    polls++;
    if (on_poll) on_poll(polls);
}
int test_finish(int status) {
    fprintf(stderr,
            "[end status=%d cleared=%d cursor=%d fkeys=%d ratio=%d,%d block=%s palette=%s "
            "display=%d click=%s row24='%s']\n",
            status, text_cleared(), text_screen.cursor_shown, text_screen.function_row_shown,
            mouse_driver.ratio_x, mouse_driver.ratio_y, far_work_block ? "held" : "freed",
            palette_standard() ? "standard" : "other", graphics_hw.display_on,
            (keyboard_bios.work_500 & 0x20) ? "off" : "on", utf8_row(24).c_str());
    return status;
}
const Host test_host = {test_poll, quiet_first_wait, quiet_pointer_moved, quiet_beeper,
                        test_finish};

// Each test runs in a directory of its own holding the fixtures.
class Startup : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_host = host;
        char pattern[] = "/tmp/zired-startup.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        directory = pattern;
        previous = fs::current_path();
        fs::current_path(directory);
        fresh();
    }
    void TearDown() override {
        release_block();
        fs::current_path(previous);
        fs::remove_all(directory);
        host = saved_host;
        console_to_stdout = 1;
        on_poll = nullptr;
    }

    // A machine as at power-on, the settings at their defaults and the
    // directory holding only the fixtures: each case of a table starts here.
    void fresh() {
        release_block();
        machine_reset();
        host = &test_host;
        on_poll = nullptr;
        polls = 0;
        console_to_stdout = 0;
        save_count = 27;
        mickey_ratio = 8;
        warp_speed = 2;
        intro_enabled = 0;
        background_enabled = 0;
        reset_store();
        mouse_dialect = dialect_nec;
        for (const fs::directory_entry& e : fs::directory_iterator(directory)) fs::remove_all(e);
        for (const char* name : {"vodad.ptn", "foo.ptn", "col.ptn"}) {
            fs::copy_file(fs::path(ZIRED_SOURCE_DIR) / "tests/fixtures/startup" / name,
                          directory / name);
        }
    }
    void release_block() {
        if (!far_work_block) return;
        kit_memory_detach();
        dos_free(far_work_block);
        far_work_block = nullptr;
    }

    // A command line as the runtime hands it over, split at blanks.
    std::vector<char*> command_line(const std::string& line) {
        words.clear();
        words.push_back("/opt/zired/bin/zired");
        size_t at = 0;
        while (at < line.size()) {
            size_t end = line.find(' ', at);
            if (end == std::string::npos) end = line.size();
            if (end > at) words.push_back(line.substr(at, end - at));
            at = end + 1;
        }
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        return argv;
    }

    fs::path directory, previous;
    std::vector<std::string> words;
    const Host* saved_host = nullptr;
};

TEST_F(Startup, OptionsGiveTheSettingsAndTheSummary) {
    struct Case {
        const char* line;
        const char* pattern;  // the summary's texts
        const char* palette;
        const char* save;
        int count, mickey, warp;
        int palette_1_red;  // palette entry 1 after the files, and dot (0, 0) of slot 0
        int dot;
        const char* messages;  // console lines before the summary, or ""
    };
    // vodad.ptn has entry 1 at red 1 and dot 3, foo.ptn red 4 and dot 5,
    // col.ptn red 7 and dot 9; the built-in red of entry 1 is 0.
    const Case cases[] = {
        {"", "vodad.ptn", "vodad.ptn", "vodad.ptn", 27, 8, 2, 1, 3, ""},
        {"-lfoo", "foo.ptn", "foo.ptn", "foo.ptn", 27, 8, 2, 4, 5, ""},
        {"-Lfoo.ptn", "foo.ptn", "foo.ptn", "foo.ptn", 27, 8, 2, 4, 5, ""},
        {"-sbar -lfoo", "foo.ptn", "foo.ptn", "bar.ptn", 27, 8, 2, 4, 5, ""},
        {"-lfoo -sbar", "foo.ptn", "foo.ptn", "bar.ptn", 27, 8, 2, 4, 5, ""},
        {"-lfoo -s", "foo.ptn", "foo.ptn", "vodad.ptn", 27, 8, 2, 4, 5, ""},
        {"-lfoo -pcol", "foo.ptn", "col.ptn", "foo.ptn", 27, 8, 2, 7, 5, ""},
        {"-pcol -lfoo", "foo.ptn", "foo.ptn", "foo.ptn", 27, 8, 2, 4, 5, ""},
        {"-p", "vodad.ptn", "なし", "vodad.ptn", 27, 8, 2, 0, 3, ""},
        {"-pvodad", "vodad.ptn", "vodad.ptn", "vodad.ptn", 27, 8, 2, 1, 3, ""},
        {"-l", "なし", "なし", "vodad.ptn", 27, 8, 2, 0, 0, ""},
        {"-l foo", "なし", "なし", "vodad.ptn", 27, 8, 2, 0, 0, ""},
        {"-l -pcol", "なし", "col.ptn", "vodad.ptn", 27, 8, 2, 7, 0, ""},
        {"/lfoo foo", "vodad.ptn", "vodad.ptn", "vodad.ptn", 27, 8, 2, 1, 3, ""},
        {"-lgone", "なし", "なし", "gone.ptn", 27, 8, 2, 0, 0,
         "パターンファイル gone.ptn がありません\n"},
        {"-pgone", "vodad.ptn", "vodad.ptn", "vodad.ptn", 27, 8, 2, 1, 3,
         "パレット情報ファイル gone.ptn がありません\n"},
        {"-lgone -pcol", "なし", "col.ptn", "gone.ptn", 27, 8, 2, 7, 0,
         "パターンファイル gone.ptn がありません\n"},
        {"-lgone -pother", "なし", "なし", "gone.ptn", 27, 8, 2, 0, 0,
         "パターンファイル gone.ptn がありません\nパレット情報ファイル other.ptn がありません\n"},
        {"-c5", "vodad.ptn", "vodad.ptn", "vodad.ptn", 5, 8, 2, 1, 3, ""},
        {"-c27", "vodad.ptn", "vodad.ptn", "vodad.ptn", 27, 8, 2, 1, 3, ""},
        {"-c1 -c0", "vodad.ptn", "vodad.ptn", "vodad.ptn", 27, 8, 2, 1, 3, ""},
        {"-c28", "vodad.ptn", "vodad.ptn", "vodad.ptn", 27, 8, 2, 1, 3, ""},
        {"-c-3", "vodad.ptn", "vodad.ptn", "vodad.ptn", 27, 8, 2, 1, 3, ""},
        {"-cx", "vodad.ptn", "vodad.ptn", "vodad.ptn", 27, 8, 2, 1, 3, ""},
        {"-c12x", "vodad.ptn", "vodad.ptn", "vodad.ptn", 12, 8, 2, 1, 3, ""},
        {"-c65541", "vodad.ptn", "vodad.ptn", "vodad.ptn", 27, 8, 2, 1, 3, ""},
        {"-m0 -g-1", "vodad.ptn", "vodad.ptn", "vodad.ptn", 27, 8, 2, 1, 3, ""},
        {"-M3 -G5", "vodad.ptn", "vodad.ptn", "vodad.ptn", 27, 3, 5, 1, 3, ""},
        // A plain word ending in .ptn, in any case, is -l and -s of that name
        // when neither is given; the last such word wins, as options do.
        {"foo.ptn", "foo.ptn", "foo.ptn", "foo.ptn", 27, 8, 2, 4, 5, ""},
        {"foo.ptn -pcol -c5", "foo.ptn", "col.ptn", "foo.ptn", 5, 8, 2, 7, 5, ""},
        {"gone.PTN", "なし", "なし", "gone.PTN", 27, 8, 2, 0, 0,
         "パターンファイル gone.PTN がありません\n"},
        {"gone.ptn foo.ptn", "foo.ptn", "foo.ptn", "foo.ptn", 27, 8, 2, 4, 5, ""},
        {"foo.ptn -sbar", "vodad.ptn", "vodad.ptn", "bar.ptn", 27, 8, 2, 1, 3, ""},
        {"-Lcol foo.ptn", "col.ptn", "col.ptn", "col.ptn", 27, 8, 2, 7, 9, ""},
        {"foo.txt .ptn foo.ptnx", "vodad.ptn", "vodad.ptn", "vodad.ptn", 27, 8, 2, 1, 3, ""},
        // Beyond what 16 bits hold the settings take the largest they can,
        // never 0 or less.
        {"-m65536 -g99999999999", "vodad.ptn", "vodad.ptn", "vodad.ptn", 27, 32767, 32767, 1, 3,
         ""},
    };
    for (const Case& c : cases) {
        fresh();
        std::vector<char*> argv = command_line(c.line);
        StartupOptions options;
        set_option_defaults(&options);
        int stop = -1;
        ASSERT_EQ(take_options(static_cast<int>(argv.size()) - 1, argv.data(), &options, &stop),
                  options_taken)
            << c.line;
        read_startup_files(&options);
        print_summary(&options);

        EXPECT_EQ(save_count, c.count) << c.line;
        EXPECT_EQ(mickey_ratio, c.mickey) << c.line;
        EXPECT_EQ(warp_speed, c.warp) << c.line;
        EXPECT_EQ(pattern_set.palette[1][0], c.palette_1_red) << c.line;
        EXPECT_EQ(char_dot(0, 0, 0), c.dot) << c.line;

        std::string shown;
        int row = 1;
        for (; row < text_screen.row + 1 - 7; row++) shown += utf8_row(row) + "\n";
        EXPECT_EQ(shown, c.messages) << c.line;
        char count[8];
        snprintf(count, sizeof count, "%2d", c.count);
        const std::string summary[] = {
            "",
            sjis_of("パターン             : ") + sjis_of(c.pattern),
            sjis_of("パレット情報         : ") + sjis_of(c.palette),
            sjis_of("セーブファイル       : ") + c.save,
            sjis_of("セーブキャラクター数 : ") + count,
            sjis_of("以上の条件で起動します"),
            sjis_of("[確認]"),
        };
        for (const std::string& line : summary) EXPECT_EQ(text_row(row++), line) << c.line;
        EXPECT_EQ(text_screen.row, row - 1) << c.line;
    }
}

TEST_F(Startup, SwitchesSetTheirFlags) {
    struct Case {
        const char* line;
        int check_mouse, intro, background;
        const char* make_file;  // a file in the directory before the options
    };
    const Case cases[] = {
        {"", 1, 0, 0, nullptr},      {"-i", 0, 0, 0, nullptr}, {"-Ixyz -t", 0, 1, 0, nullptr},
        {"-Tfoo", 1, 1, 0, nullptr}, {"-e", 1, 0, 0, nullptr}, {"-E", 1, 0, 1, "zired.mag"},
    };
    for (const Case& c : cases) {
        fresh();
        if (c.make_file) fclose(fopen(c.make_file, "w"));
        std::vector<char*> argv = command_line(c.line);
        StartupOptions options;
        set_option_defaults(&options);
        int stop = -1;
        EXPECT_EQ(take_options(static_cast<int>(argv.size()) - 1, argv.data(), &options, &stop),
                  options_taken);
        EXPECT_EQ(options.check_mouse, c.check_mouse) << c.line;
        EXPECT_EQ(intro_enabled, c.intro) << c.line;
        EXPECT_EQ(background_enabled, c.background) << c.line;
    }
}

TEST_F(Startup, SomeWordsEndTheProgram) {
    const std::string name_75(75, 'n');
    const std::string name_76(76, 'n');
    struct Case {
        std::string line;
        int outcome;
        int stop_word;
    };
    const Case cases[] = {
        {"-x", option_unknown, 1},
        {"-", option_unknown, 1},
        {"foo -lfoo -k -h", option_unknown, 3},
        {"-h -x", option_help, 1},
        {"-?", option_help, 1},
        {"-hfoo", option_help, 1},
        {"-lfoo -Vx", option_version, 2},
        {"-l" + name_75, options_taken, -1},
        {"-l" + name_76, option_name_long, 1},
        {"-s" + name_76, option_name_long, 1},
        {"-i -P" + name_76, option_name_long, 2},
        {"-c" + name_76, options_taken, -1},
        {name_76 + ".ptn", option_name_long, 1},
        {"-s" + name_76 + " " + name_76 + ".ptn", option_name_long, 1},
        {"-l" + name_75 + " " + name_76 + ".ptn", options_taken, -1},
        {"--help -x", option_long_help, 1},
        {"-i --version", option_long_version, 2},
        {"--helpx", option_unknown, 1},
        {"--Version", option_unknown, 1},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv = command_line(c.line);
        StartupOptions options;
        set_option_defaults(&options);
        int stop = -1;
        EXPECT_EQ(take_options(static_cast<int>(argv.size()) - 1, argv.data(), &options, &stop),
                  c.outcome)
            << c.line;
        EXPECT_EQ(stop, c.stop_word) << c.line;
    }
}

TEST_F(Startup, TheProgramDirectoryEndsAtTheLastSeparator) {
    const std::string long_dir = "/" + std::string(300, 'd') + "/zired";
    // Directory names with ソ (83h 5Ch), whose second byte is a backslash.
    const std::string so = "\x83\x5C";
    struct Case {
        std::string path, dir;
    };
    const Case cases[] = {
        {"/opt/zired/bin/zired", "/opt/zired/bin/"},
        {"zired", ""},
        {"a:\\tools\\zired.exe", "a:\\tools\\"},
        {"a:\\tools/zired", "a:\\tools/"},
        {"/x/" + so + "/zired", "/x/" + so + "/"},
        {"/x/" + so + "zired", "/x/"},
        {long_dir, long_dir.substr(0, 255)},
        {"/" + std::string(253, 'd') + so + "/zired", "/" + std::string(253, 'd')},
    };
    for (const Case& c : cases) {
        take_program_dir(c.path.c_str());
        EXPECT_EQ(std::string(program_dir), c.dir) << c.path;
    }
}

TEST_F(Startup, UsageAndVersionTexts) {
    print_version();
    console_print("\n");
    print_usage();
    const char* const lines[] = {
        "ZireD version  0.99d",
        "Last Modified  Jul 16 1995",
        "",
        "[使用法]",
        "> ZireD [Options]",
        "",
        "    -l<filename>  読み込むパターンファイルを指定します。",
        "                  デフォルトはvodad.ptnです。",
        "    -s<filename>  書き込むパターンファイルを指定します。",
        "                  デフォルトはvodad.ptnです。",
        "    -p<filename>  パレット情報を別ファイルから読み込みます。",
        "    -c<number>    パターンファイルに書き込むキャラクター数を指定します。",
        "                  デフォルトは27です。",
        "    -m<micky>     マウスのミッキー比（感度）を変更します。",
        "                  デフォルトは8です。(2mm/dot)",
        "    -g<speed>     マウスの強制移動時の速度を変更します。",
        "                  デフォルトは2です。",
        "    -v            バージョンを表示します。",
        "    -h,-?         ヘルプを表示します。",
    };
    int row = 1;
    for (const char* line : lines) EXPECT_EQ(text_row(row++), sjis_of(line)) << line;
    EXPECT_EQ(text_screen.row + 1, row);
    // The code page's own bytes: 使用法, and the full-width brackets of （感度）.
    EXPECT_EQ(text_row(4), "[\x8E\x67\x97\x70\x96\x40]");
    EXPECT_NE(text_row(14).find("\x81\x69\x8A\xB4\x93\x78\x81\x6A"), std::string::npos);
}

TEST_F(Startup, TheKitGetsSixteenThousandParagraphsOfTheBlock) {
    reserve_far_work_block();
    ASSERT_NE(far_work_block, nullptr);
    uint8_t* area = static_cast<uint8_t*>(kit_alloc(256000));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(area) % 16, 0u);
    EXPECT_GE(area, far_work_block);
    EXPECT_LE(area + 256000, far_work_block + far_work_bytes);
    EXPECT_EQ(kit_alloc(16), nullptr);
    kit_free(area);
}

TEST_F(Startup, WithoutTheMemoryTheProgramSaysSoAndEnds) {
    EXPECT_EXIT(
        {
            dos_memory_limit(far_work_bytes - 16);
            reserve_far_work_block();
        },
        ::testing::ExitedWithCode(1), "status=1 .*row24=' *メモリが確保できません'");
}

void type_esc_at_wait(long poll) {
    if (poll == 50) input_key(key_esc);
}
void close_at_wait(long poll) {
    if (poll == 50) input_close();
}
void break_at_wait(long poll) {
    if (poll == 50) input_break();
}

// The abort puts the console back and leaves the palette and the graphics
// alone; a break before the editor runs ends it without the shutdown.
TEST_F(Startup, TheConfirmationEndsInOneOfThreeWays) {
    struct Case {
        void (*user)(long poll);
        const char* end;
    };
    const Case cases[] = {
        {type_esc_at_wait, "status=1 cleared=1 cursor=1 fkeys=1 ratio=8,8 block=freed"},
        {close_at_wait, "status=1 cleared=1 cursor=1 fkeys=1 ratio=8,8 block=freed"},
        {break_at_wait, "status=1 cleared=0 cursor=0 fkeys=0 ratio=5,5 block=held"},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                std::vector<char*> argv = command_line("-m5");
                on_poll = c.user;
                start_editor(static_cast<int>(argv.size()) - 1, argv.data());
            },
            ::testing::ExitedWithCode(1), c.end);
    }
}

TEST_F(Startup, LettersAndKeysWithoutACharacterAreIgnoredAtTheConfirmation) {
    std::vector<char*> argv = command_line("");
    // XFER has no character: 0, then its scan code 35h, which is "5".
    for (uint16_t key : {key_word_of_char('a'), uint16_t{0x3500}, uint16_t{key_down},
                         uint16_t{key_tab}, uint16_t{key_enter}}) {
        input_key(key);
    }
    ASSERT_EQ(start_editor(static_cast<int>(argv.size()) - 1, argv.data()), 1);
    EXPECT_EQ(keyboard_bios.count, 0);
    // The summary made way for the editor screen, which runs with the click off.
    for (int row = 1; row <= 18; row++) EXPECT_EQ(text_row(row), "") << row;
    EXPECT_EQ(utf8_row(23), "    x:   y:");
    EXPECT_NE(keyboard_bios.work_500 & 0x20, 0);
    shutdown();
}

TEST_F(Startup, SpaceAndFiveStartTheEditorToo) {
    for (uint16_t key : {uint16_t{key_space}, key_word_of_char('5')}) {
        fresh();
        std::vector<char*> argv = command_line("");
        input_key(key);
        EXPECT_EQ(start_editor(static_cast<int>(argv.size()) - 1, argv.data()), 1);
        shutdown();
    }
}

TEST_F(Startup, WithoutAMouseDriverTheStartGivesUp) {
    mouse_install(0, 0);
    std::vector<char*> argv = command_line("");
    EXPECT_EQ(start_editor(static_cast<int>(argv.size()) - 1, argv.data()), 0);
    // Nothing of the summary was shown and the console is as it was.
    EXPECT_EQ(text_screen.cursor_shown, 1);
    EXPECT_EQ(text_screen.function_row_shown, 1);
    mouse_install(1, 0);
}

// What the machine looks like at each of the shutdown's mouse calls.
struct Moment {
    int cleared, cursor, fkeys, palette, display, click_on, mouse_hidden, pages_blank, ratio;
};
std::vector<Moment> moments;
void record_moment(long) {
    moments.push_back({text_cleared(), text_screen.cursor_shown, text_screen.function_row_shown,
                       palette_standard(), graphics_hw.display_on,
                       (keyboard_bios.work_500 & 0x20) == 0, mouse_driver.show_count < 0,
                       graphics_hw.planes[0][2][100] == 0 && graphics_hw.planes[1][2][100] == 0,
                       mouse_driver.ratio_x});
}

// The editor's state as the shutdown finds it: everything it restores is
// changed.
void dirty_the_machine() {
    if (!far_work_block) reserve_far_work_block();
    console_print("%c[>1h%c[>5h", 27, 27);
    text_cursor_to(3, 5);
    text_print("%s", "editing");
    for (int i = 0; i < 16; i++) set_palette_entry(i, 3, 3, 3);
    set_graphics_mode(1, 400);
    for (int page : {1, 0}) {
        set_draw_page(page);
        fill_box(0, 0, 639, 399, 4);
    }
    keyboard_beep_mute();
    mouse_init();
    mouse_set_ratio(3, 3);
    mouse_show();
}

TEST_F(Startup, TheShutdownRestoresTheMachineInItsOrder) {
    dirty_the_machine();
    port_log_clear();
    moments.clear();
    on_poll = record_moment;
    shutdown();
    on_poll = nullptr;

    // At mouse_hide, then at mouse_set_ratio.
    ASSERT_EQ(moments.size(), 2u);
    EXPECT_EQ(moments[0].cleared, 1);
    EXPECT_EQ(moments[0].palette, 1);
    EXPECT_EQ(moments[0].display, 0);
    EXPECT_EQ(moments[0].click_on, 1);
    EXPECT_EQ(moments[0].pages_blank, 0);
    EXPECT_EQ(moments[1].mouse_hidden, 1);
    EXPECT_EQ(moments[1].pages_blank, 1);
    EXPECT_EQ(moments[0].ratio, 3);
    EXPECT_EQ(moments[1].ratio, 8);
    for (const Moment& m : moments) {
        EXPECT_EQ(m.cursor, 0);
        EXPECT_EQ(m.fkeys, 0);
    }
    EXPECT_EQ(text_screen.cursor_shown, 1);
    EXPECT_EQ(text_screen.function_row_shown, 1);
    EXPECT_EQ(mouse_driver.ratio_x, 8);
    EXPECT_EQ(mouse_driver.ratio_y, 8);
    EXPECT_EQ(graphics_hw.draw_page, 0);

    // The ports: the standard palette entry by entry, the display off, then
    // page 1 and page 0 for clearing.
    std::vector<std::pair<int, int>> writes;
    for (long i = 0; i < port_log.count; i++)
        writes.emplace_back(port_log_at(i).port, port_log_at(i).value);
    std::vector<std::pair<int, int>> expected;
    for (int i = 0; i < 16; i++) {
        expected.insert(expected.end(), {{0xA8, i},
                                         {0xAC, default_palette[i][0]},
                                         {0xAA, default_palette[i][1]},
                                         {0xAE, default_palette[i][2]}});
    }
    expected.insert(expected.end(), {{0xA2, 0x0C}, {0xA6, 1}, {0xA6, 0}});
    EXPECT_EQ(writes, expected);

    // The memory is back: the kit holds nothing and the block can be had again.
    EXPECT_EQ(far_work_block, nullptr);
    EXPECT_EQ(kit_alloc(16), nullptr);
    void* again = dos_alloc(far_work_bytes);
    EXPECT_NE(again, nullptr);
    dos_free(again);
}

void break_now(long) {
    input_break();
}

// A break in the editor goes through the shutdown; another signal number
// leaves the handler in place; a second break during the shutdown cannot cut
// it short.
TEST_F(Startup, ABreakInTheEditorEndsThroughTheShutdown) {
    const char* restored =
        "status=1 cleared=1 cursor=1 fkeys=1 ratio=8,8 block=freed palette=standard display=0 "
        "click=on";
    EXPECT_EXIT(
        {
            std::vector<char*> argv = command_line("");
            input_key(key_enter);
            start_editor(static_cast<int>(argv.size()) - 1, argv.data());
            dirty_the_machine();
            // As the machine does before it calls the handler.
            dos_set_break_handler(nullptr);
            on_break(15);
            on_poll = break_now;
            mouse_read();
            fprintf(stderr, "the break did not end the program\n");
        },
        ::testing::ExitedWithCode(1), restored);
    // A break in the normal shutdown lets it finish, then ends the program.
    EXPECT_EXIT(
        {
            std::vector<char*> argv = command_line("");
            input_key(key_enter);
            start_editor(static_cast<int>(argv.size()) - 1, argv.data());
            dirty_the_machine();
            on_poll = break_now;
            shutdown();
        },
        ::testing::ExitedWithCode(1), restored);
}

}  // namespace
