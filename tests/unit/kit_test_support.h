// Helpers of the kit's tests: a fresh machine with the kit's memory area, a
// directory of its own for the files a test writes, and pictures made by our
// MAG encoder.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "formats/mag_codec.h"
#include "kit/kit.h"
#include "machine/machine.h"
#include "machine/model.h"

namespace kit_test {

using Bytes = std::vector<uint8_t>;

// The area that start-up hands the kit: 16000 paragraphs.
const long kit_area_bytes = 256'000;
alignas(16) inline uint8_t kit_area[kit_area_bytes];

// A fresh machine and an empty kit area of the given size.
inline void reset_machine(long area_bytes = kit_area_bytes) {
    machine_reset();
    kit_memory_attach(kit_area, area_bytes / 16);
}

// 1 when the kit holds nothing in its area: all of it can be taken at once.
inline bool kit_memory_all_free(long area_bytes = kit_area_bytes) {
    void* all = kit_alloc(area_bytes);
    kit_free(all);
    return all != nullptr;
}

// A directory of its own under the system's temporary one, removed at the end.
class TempDir {
  public:
    TempDir() {
        char name[] = "/tmp/zired-kit-XXXXXX";
        EXPECT_NE(mkdtemp(name), nullptr);
        path_ = name;
    }
    ~TempDir() {
        std::string command = "rm -rf '" + path_ + "'";
        EXPECT_EQ(system(command.c_str()), 0);
    }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

inline void write_file(const std::string& path, const Bytes& bytes) {
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

inline void write_file(const std::string& path, const std::string& text) {
    write_file(path, Bytes(text.begin(), text.end()));
}

struct Picture {
    int width, height;
    Bytes dots;  // one colour index a dot, row by row
    uint8_t levels[16][3];
};

inline Bytes encode_mag(const Picture& p, int x1 = 0, int y1 = 0) {
    Bytes out(mag_encode_bound(p.width, p.height, 0));
    long size =
        mag_encode(p.dots.data(), p.width, p.height, x1, y1, p.levels, "", out.data(), out.size());
    EXPECT_GT(size, 0);
    out.resize(size > 0 ? size_t(size) : 0);
    return out;
}

// Where the palette starts: 32 bytes after the 0x1A that ends the comment.
inline size_t palette_at(const Bytes& file) {
    return size_t(static_cast<const uint8_t*>(memchr(file.data(), 0x1A, file.size())) -
                  file.data()) +
           1 + 32;
}

// The dot of a page as its four planes hold it.
inline int page_dot(int page, int x, int y) {
    int offset = y * 80 + x / 8, bit = 0x80 >> (x % 8), color = 0;
    for (int p = 0; p < 4; p++)
        if (graphics_hw.planes[page][p][offset] & bit) color |= 1 << p;
    return color;
}

}  // namespace kit_test
