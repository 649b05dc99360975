// A user at the keyboard of the machine model: a test queues what is to be
// typed, and its host's poll types the next character whenever the key
// buffer is empty, a two-byte character as its two key words together.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "formats/sjis.h"
#include "machine/key_codes.h"
#include "machine/model.h"

// What the user types, one group of key words after another.
inline std::vector<std::vector<uint16_t>> typing;
inline size_t next_group;

// A piece of typing: UTF-8 text, each character one group, or one key word.
struct Keys {
    std::vector<std::vector<uint16_t>> groups;
    Keys(const char* utf8) {
        char bytes[256];
        EXPECT_GE(utf8_to_sjis(utf8, bytes, sizeof bytes), 0) << utf8;
        for (int i = 0; bytes[i]; i++) {
            uint8_t b = static_cast<uint8_t>(bytes[i]);
            if (sjis_lead_byte(b)) {
                groups.push_back({b, static_cast<uint8_t>(bytes[++i])});
            } else {
                uint16_t word = key_word_of_char(b);
                groups.push_back({word ? word : key_word_of_typed_byte(b)});
            }
        }
    }
    Keys(uint16_t word) : groups{{word}} {}
};

inline void type(std::initializer_list<Keys> pieces) {
    for (const Keys& k : pieces) typing.insert(typing.end(), k.groups.begin(), k.groups.end());
}

// At a poll: the group to type now, or nullptr while the key buffer holds a
// key or nothing is left to type.
inline const std::vector<uint16_t>* group_to_type() {
    if (keyboard_bios.count != 0 || next_group == typing.size()) return nullptr;
    return &typing[next_group++];
}
