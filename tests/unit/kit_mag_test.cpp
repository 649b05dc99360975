// The kit's picture loader and the display's show_mag_image: pictures written
// by our encoder land in the draw page dot for dot with their palette, and
// everything that is not a whole 16-colour picture changes nothing.
#include <sys/stat.h>

#include <random>

#include "display/mag_image.h"
#include "kit_test_support.h"

namespace {

using namespace kit_test;

struct PictureCase {
    const char* name;
    int width, height;
    int x1, y1;  // where the file says the picture starts
    int (*color)(int x, int y, std::mt19937& random);
};

// "smaller" draws only colours 1 to 15, so a 0 on the page can only come from the fill around it.
// "larger" exceeds the page both ways, and what lies past column 639 or row 399 must be cut off.
const PictureCase picture_cases[] = {
    {"noise", 640, 400, 0, 0, [](int, int, std::mt19937& r) { return int(r() % 16); }},
    {"flat", 640, 400, 0, 0, [](int, int, std::mt19937&) { return 13; }},
    {"stripes", 640, 400, 0, 0, [](int x, int y, std::mt19937&) { return (x / 3 + y / 5) % 16; }},
    // Odd sizes and a start that is not on a byte: the picture still goes to
    // the top left, and colour 0 fills the rest.
    {"smaller", 101, 37, 13, 7, [](int, int, std::mt19937& r) { return int(1 + r() % 15); }},
    {"larger", 707, 433, 0, 0, [](int x, int y, std::mt19937&) { return (x * 7 + y * 3) % 16; }},
};

Picture make_picture(const PictureCase& c) {
    // The fixed seed gives the same noise in every run, so a failure can be repeated.
    std::mt19937 random(7);
    Picture p = {c.width, c.height, Bytes(size_t(c.width) * c.height), {}};
    for (int y = 0; y < c.height; y++)
        for (int x = 0; x < c.width; x++)
            p.dots[size_t(y) * c.width + x] = uint8_t(c.color(x, y, random));
    // The three components follow different patterns, for example (1, 8, 14) for entry 1, so
    // exchanged components or entries show up.
    for (int i = 0; i < 16; i++) {
        p.levels[i][0] = uint8_t(i);
        p.levels[i][1] = uint8_t((i * 5 + 3) % 16);
        p.levels[i][2] = uint8_t(15 - i);
    }
    return p;
}

// Every colour of the page, and every palette register, set to something the
// picture does not hold.
void scribble_page_and_palette() {
    // 32000 bytes are one bit for each of the 640 x 400 dots, and a dot's colour is made up of its
    // bits in the four planes.
    for (int p = 0; p < 4; p++) memset(graphics_hw.planes[0][p], p == 1 ? 0xA5 : 0x3C, 32000);
    for (int i = 0; i < 16; i++) {
        // The register number goes out first, as the three levels that follow apply to the
        // register it selects. No entry of make_picture is (1, 2, 3), so a register that was not
        // loaded is noticed.
        port_out(0xA8, i);
        port_out(0xAC, 1);
        port_out(0xAA, 2);
        port_out(0xAE, 3);
    }
}

class KitMag : public ::testing::Test {
  protected:
    void SetUp() override { reset_machine(); }
    // Detaches the kit's memory area, so that it does not stay attached after the test.
    void TearDown() override { kit_memory_attach(nullptr, 0); }
    TempDir dir;
};

TEST_F(KitMag, PicturesLandDotForDotWithTheirPalette) {
    for (const PictureCase& c : picture_cases) {
        SCOPED_TRACE(c.name);
        reset_machine();
        // Has to follow the reset, which would otherwise undo it.
        scribble_page_and_palette();
        Picture picture = make_picture(c);
        std::string path = dir.file(std::string(c.name) + ".mag");
        write_file(path, encode_mag(picture, c.x1, c.y1));

        show_mag_image(path.c_str());

        int wrong = 0;
        for (int y = 0; y < 400; y++) {
            for (int x = 0; x < 640; x++) {
                // The index uses the picture's own width as the row length, so for "larger" the
                // columns from 640 on are skipped, not carried into the next row.
                int want = x < c.width && y < c.height ? picture.dots[size_t(y) * c.width + x] : 0;
                // wrong++ runs only for a dot that differs, so all of them are counted but only
                // the first five reported. A page that is wrong throughout would otherwise give up
                // to 256,000 messages.
                if (page_dot(0, x, y) != want && wrong++ < 5)
                    ADD_FAILURE() << "dot " << x << "," << y << " is " << page_dot(0, x, y)
                                  << ", not " << want;
            }
        }
        EXPECT_EQ(wrong, 0);
        for (int i = 0; i < 16; i++) {
            for (int k = 0; k < 3; k++) EXPECT_EQ(graphics_hw.palette[i][k], picture.levels[i][k]);
        }
        EXPECT_TRUE(kit_memory_all_free());
    }
}

TEST_F(KitMag, PaletteIsStoredGreenRedBlueAndAppliedAtTheLevel) {
    Picture picture = make_picture(picture_cases[1]);
    Bytes file = encode_mag(picture);
    size_t palette = palette_at(file);
    // Entries are three bytes long, so entry 1 lies at palette + 3 and entry 2 at palette + 6. The
    // hardware takes the upper four bits, with red first: 0x70, 0x3F, 0xA0 becomes red 3, green 7,
    // blue 10. The 0x3F shows that the lower bits are cut, as rounding would give 4.
    const uint8_t entry_1[3] = {0x00, 0xF0, 0x00};  // green, red, blue
    const uint8_t entry_2[3] = {0x70, 0x3F, 0xA0};
    memcpy(&file[palette + 3], entry_1, 3);
    memcpy(&file[palette + 6], entry_2, 3);
    std::string path = dir.file("order.mag");
    write_file(path, file);

    show_mag_image(path.c_str());
    EXPECT_EQ(graphics_hw.palette[1][0], 15);
    EXPECT_EQ(graphics_hw.palette[1][1], 0);
    EXPECT_EQ(graphics_hw.palette[1][2], 0);
    EXPECT_EQ(graphics_hw.palette[2][0], 3);
    EXPECT_EQ(graphics_hw.palette[2][1], 7);
    EXPECT_EQ(graphics_hw.palette[2][2], 10);
    // The kit's own copy keeps the full byte, where the hardware register holds 15.
    EXPECT_EQ(kit_palette[1][0], 0xF0);

    // At half level 15 becomes 7, with the fraction cut, and 10 becomes 5.
    palette_level = 50;
    show_mag_image(path.c_str());
    EXPECT_EQ(graphics_hw.palette[1][0], 7);
    EXPECT_EQ(graphics_hw.palette[2][2], 5);
    // palette_level is global and outlives this test, so it is put back to full.
    palette_level = 100;
}

// A file that cannot be taken as a picture: the result, and neither the page
// nor the palette nor the kit's memory changed.
struct FailureCase {
    const char* name;
    long area_bytes;
    int result;
    // Takes the good file by value, so each case damages its own copy and the next one starts from
    // an intact picture.
    void (*make)(const std::string& path, Bytes picture);
};

// The area sizes follow from the picture: 640 x 400 dots at two to a byte are 128,000 bytes.
// 100,000 cannot hold that, while 128,000 + 64 holds the picture but leaves only 64 bytes for the
// decoding.
const FailureCase failure_cases[] = {
    {"missing", kit_area_bytes, kit_cannot_open, [](const std::string&, Bytes) {}},
    {"directory", kit_area_bytes, kit_cannot_open,
     [](const std::string& path, Bytes) { mkdir(path.c_str(), 0755); }},
    {"other signature", kit_area_bytes, kit_bad_data,
     [](const std::string& path, Bytes file) {
         memcpy(file.data(), "MAKI01A ", 8);
         write_file(path, file);
     }},
    {"empty", kit_area_bytes, kit_bad_data,
     [](const std::string& path, Bytes) { write_file(path, Bytes()); }},
    {"cut short", kit_area_bytes, kit_bad_data,
     [](const std::string& path, Bytes file) {
         file.resize(file.size() - 100);
         write_file(path, file);
     }},
    {"256 colours", kit_area_bytes, kit_bad_data,
     [](const std::string& path, Bytes file) {
         file[palette_at(file) - 32 + 3] = 0x80;
         write_file(path, file);
     }},
    {"damaged pixel data", kit_area_bytes, kit_bad_data,
     [](const std::string& path, Bytes file) {
         // The pixel data's size in the header, cut to almost nothing.
         size_t h = palette_at(file) - 32;
         memset(&file[h + 28], 0, 4);
         file[h + 28] = 2;
         write_file(path, file);
     }},
    {"no room for the picture", 100'000, kit_no_memory,
     [](const std::string& path, Bytes file) { write_file(path, file); }},
    {"no room to decode", 128'000 + 64, kit_no_memory,
     [](const std::string& path, Bytes file) { write_file(path, file); }},
    {"no kit area", 0, kit_no_memory,
     [](const std::string& path, Bytes file) { write_file(path, file); }},
};

TEST_F(KitMag, AnythingButAWholePictureChangesNothing) {
    Bytes good = encode_mag(make_picture(picture_cases[0]));
    for (const FailureCase& c : failure_cases) {
        SCOPED_TRACE(c.name);
        reset_machine(c.area_bytes);
        std::string path = dir.file(std::string(c.name) + ".mag");
        c.make(path, good);
        scribble_page_and_palette();
        // Copied after the scribbling and before both calls, so the comparisons below cover
        // mag_image_read and show_mag_image together.
        GraphicsHardware before = graphics_hw;

        // Any value but null will do, as the pointers are never followed. They show that a failing
        // read sets both to null itself and does not just leave them as they were.
        MagImageHeader* header = reinterpret_cast<MagImageHeader*>(1);
        uint8_t* pixels = reinterpret_cast<uint8_t*>(1);
        EXPECT_EQ(mag_image_read(path.c_str(), &header, &pixels), c.result);
        EXPECT_EQ(header, nullptr);
        EXPECT_EQ(pixels, nullptr);
        show_mag_image(path.c_str());

        EXPECT_EQ(memcmp(before.planes, graphics_hw.planes, sizeof before.planes), 0);
        EXPECT_EQ(memcmp(before.palette, graphics_hw.palette, sizeof before.palette), 0);
        // Without an area there is no memory whose release could be checked.
        if (c.area_bytes > 0) {
            EXPECT_TRUE(kit_memory_all_free(c.area_bytes));
        }
    }
}

TEST_F(KitMag, PackedRowLeavesTheDotsAroundIt) {
    // Planes 0 and 2 filled make every dot colour 1 + 4 = 5, the background expected wherever the
    // row does not reach.
    for (int p = 0; p < 4; p++)
        memset(graphics_hw.planes[0][p], p == 0 || p == 2 ? 0xFF : 0, 32000);
    // Eleven dots 1, 2, ..., 11 from x = 3, and a row that runs off the right.
    const uint8_t row[6] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xB0};
    // Two dots to a byte, the left one in the upper half. Eleven dots end in the middle of the
    // sixth byte, and its unused 0 must not be drawn at x = 14.
    packed_row_put(3, 10, row, 11);
    packed_row_put(635, 11, row, 11);
    for (int x = 0; x < 20; x++) {
        int want = x >= 3 && x < 14 ? x - 2 : 5;
        EXPECT_EQ(page_dot(0, x, 10), want) << "x " << x;
        EXPECT_EQ(page_dot(0, x, 9), 5);
    }
    // Only five of the eleven dots fit, 1 to 5 at x = 635 to 639. The other six must be dropped,
    // and the check below shows that they do not run on into the start of row 12.
    for (int x = 630; x < 640; x++) EXPECT_EQ(page_dot(0, x, 11), x < 635 ? 5 : x - 634);
    EXPECT_EQ(page_dot(0, 0, 12), 5);
}

}  // namespace
