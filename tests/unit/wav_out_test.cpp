#include "formats/wav_out.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "folder_fixture.h"

namespace {

class WavOut : public FolderTest {
  protected:
    // The header's RIFF size and data size, and the bytes of the file.
    static void sizes(uint32_t* riff, uint32_t* data, size_t* bytes) {
        std::string wav = read_bytes("out.wav");
        *bytes = wav.size();
        auto u32 = [&](size_t at) {
            uint32_t v = 0;
            for (int i = 3; i >= 0; i--) v = v << 8 | static_cast<uint8_t>(wav[at + i]);
            return v;
        };
        *riff = wav.size() >= 8 ? u32(4) : 0;
        *data = wav.size() >= 44 ? u32(40) : 0;
    }
};

const int64_t second_ns = 1'000'000'000;

// While the run goes on, the header counts what is on the disk (so a run
// that is killed leaves a file that plays), never more.
TEST_F(WavOut, TheHeaderKeepsUpWithTheSound) {
    ASSERT_EQ(wav_open("out.wav"), 0);
    wav_beeper(0, 440, 1);
    wav_beeper(3 * second_ns + second_ns / 2, 0, 0);
    uint32_t riff, data;
    size_t bytes;
    sizes(&riff, &data, &bytes);
    EXPECT_EQ(data, 3u * 44'100 * 2);
    EXPECT_EQ(riff, data + 36);
    EXPECT_GE(bytes, 44 + data);
    EXPECT_EQ(wav_close(4 * second_ns), 0);
    sizes(&riff, &data, &bytes);
    EXPECT_EQ(data, 4u * 44'100 * 2);
    EXPECT_EQ(bytes, 44 + data);
}

// The sound stops at the most the file may hold, with one line that says so.
TEST_F(WavOut, TheSoundStopsAtTheLimitOfTheFile) {
    ASSERT_EQ(wav_open("out.wav", 44'100), 0);
    testing::internal::CaptureStderr();
    wav_beeper(second_ns, 440, 1);
    wav_beeper(2 * second_ns, 0, 0);
    EXPECT_EQ(wav_close(3 * second_ns), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "out.wav: the sound stops after 0 s, the most that a WAV file can hold\n");
    uint32_t riff, data;
    size_t bytes;
    sizes(&riff, &data, &bytes);
    EXPECT_EQ(data, 44'100u);
    EXPECT_EQ(bytes, 44u + 44'100);
}

}  // namespace
