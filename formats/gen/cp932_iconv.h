// The code page as glibc's iconv converter "CP932" gives it. Used by the
// build-time generators only; nothing asks iconv at run time.
#pragma once
#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

inline iconv_t cp932_open(const char* to, const char* from) {
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        std::fprintf(stderr, "iconv has no converter from %s to %s\n", from, to);
        std::exit(1);
    }
    return converter;
}

// The code point of length bytes of the code page, or 0 when they are not
// exactly one character.
inline uint32_t cp932_decode(const uint8_t* bytes, int length) {
    static iconv_t converter = cp932_open("UTF-32BE", "CP932");
    char in[2] = {};
    for (int i = 0; i < length; i++) in[i] = static_cast<char>(bytes[i]);
    unsigned char out[8] = {};
    char* in_at = in;
    size_t in_left = static_cast<size_t>(length);
    char* out_at = reinterpret_cast<char*>(out);
    size_t out_left = sizeof out;
    size_t done = iconv(converter, &in_at, &in_left, &out_at, &out_left);
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (done == static_cast<size_t>(-1) || in_left != 0 || sizeof out - out_left != 4) return 0;
    return uint32_t{out[0]} << 24 | uint32_t{out[1]} << 16 | uint32_t{out[2]} << 8 | out[3];
}

// The code (a single byte, or lead << 8 | trail) the code page gives a code
// point, or 0 when it has none.
inline uint16_t cp932_encode(uint32_t code_point) {
    static iconv_t converter = cp932_open("CP932", "UTF-32BE");
    char in[4] = {static_cast<char>(code_point >> 24), static_cast<char>(code_point >> 16),
                  static_cast<char>(code_point >> 8), static_cast<char>(code_point)};
    unsigned char out[8] = {};
    char* in_at = in;
    size_t in_left = sizeof in;
    char* out_at = reinterpret_cast<char*>(out);
    size_t out_left = sizeof out;
    size_t done = iconv(converter, &in_at, &in_left, &out_at, &out_left);
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (done == static_cast<size_t>(-1) || in_left != 0) return 0;
    size_t written = sizeof out - out_left;
    if (written == 1) return out[0];
    if (written == 2) return static_cast<uint16_t>(out[0] << 8 | out[1]);
    return 0;
}
