#pragma once

#include "runtime/geometry.h"

#include <array>
#include <string_view>

namespace zingaroo::art {

struct PaylineArt {
    std::string_view pattern; ///< The row on each reel: "a" top, "b" middle, "c" bottom.
    Rgb color;
};

/// The lines as they are drawn, from line 1. They must be those that the engine pays.
inline constexpr std::array<PaylineArt, 25> paylineArt{{
    {"bbbbb", 0xFFFF00}, {"aaaaa", 0x048305}, {"ccccc", 0x00DE00}, {"abcba", 0x08BAF1}, {"cbabc", 0xAF08FB},
    {"baaab", 0x0504FA}, {"bcccb", 0xFF05FF}, {"aabcc", 0xEE9608}, {"ccbaa", 0xFF0100}, {"bcbab", 0xAC9A33},
    {"babcb", 0x8608F9}, {"abbba", 0xEAA3FE}, {"cbbbc", 0x73FFBE}, {"ababa", 0xFFBD65}, {"cbcbc", 0x991116},
    {"bbabb", 0xFFDB0D}, {"bbcbb", 0xCB0503}, {"aacaa", 0x8C6544}, {"ccacc", 0x5E8031}, {"accca", 0xE73F7A},
    {"caaac", 0xBEF252}, {"bcacb", 0x7ED9F9}, {"bacab", 0x56DC55}, {"acaba", 0x4A7849}, {"cacac", 0xFF7AF0},
}};

} // namespace zingaroo::art
