#pragma once

#include <string_view>

namespace zingaroo {

/// The reels of a win, both ends included and numbered from 1. All of them that are not wild hold the same symbol,
/// which is the one paid.
struct ReelWindow {
    int first = 0;
    int last = 0;

    constexpr int count() const { return last - first + 1; }
};

struct WildRow {
    /// One letter per reel: 'w' a wild, and any other letter a symbol that is not. Reels with the same capital hold
    /// the same symbol; an 'o' may hold any.
    std::string_view pattern;
    /// In the order paid; the second is empty in most rows.
    ReelWindow wins[2];
};

/// What a line with wilds on it pays. The first row that matches decides alone, even if it pays nothing.
///
/// The table is irregular, and players know it that way: "owwwo" pays two overlapping wins, "XXwow" pays one where
/// "wowow" pays two, and "owowo" pays nothing at all. It cannot be replaced by a rule.
// clang-format off
inline constexpr WildRow wildTable[] = {
    // Five of a kind.
    {"wwwwo", {{1, 5}}}, {"wwwow", {{1, 5}}}, {"wwoww", {{1, 5}}}, {"wowww", {{1, 5}}}, {"owwww", {{1, 5}}},
    {"wwwXX", {{1, 5}}}, {"wwXwX", {{1, 5}}}, {"wXwwX", {{1, 5}}}, {"XwwwX", {{1, 5}}}, {"wwXXw", {{1, 5}}},
    {"wXwXw", {{1, 5}}}, {"XwwXw", {{1, 5}}}, {"wXXww", {{1, 5}}}, {"XwXww", {{1, 5}}}, {"XXwww", {{1, 5}}},
    {"XXXww", {{1, 5}}}, {"XXwXw", {{1, 5}}}, {"XwXXw", {{1, 5}}}, {"wXXXw", {{1, 5}}}, {"XXwwX", {{1, 5}}},
    {"XwXwX", {{1, 5}}}, {"wXXwX", {{1, 5}}}, {"XwwXX", {{1, 5}}}, {"wXwXX", {{1, 5}}}, {"wwXXX", {{1, 5}}},
    {"XXXXw", {{1, 5}}}, {"XXXwX", {{1, 5}}}, {"XXwXX", {{1, 5}}}, {"XwXXX", {{1, 5}}}, {"wXXXX", {{1, 5}}},
    // Four and three.
    {"wwwoo", {{1, 4}}}, {"wwowo", {{1, 4}}}, {"wowwo", {{1, 4}, {3, 5}}}, {"owwwo", {{1, 4}, {2, 5}}},
    {"wwoow", {{1, 3}}}, {"wowow", {{1, 3}, {3, 5}}}, {"owwow", {{1, 3}, {2, 5}}}, {"wooww", {{3, 5}}},
    {"owoww", {{2, 5}}}, {"oowww", {{2, 5}}}, {"oXXww", {{2, 5}}}, {"oooww", {{3, 5}}},
    {"oXwXw", {{2, 5}}}, {"XXwow", {{1, 3}}}, {"oowow", {{3, 5}}}, {"owXXw", {{2, 5}}},
    {"XwXow", {{1, 3}}}, {"wXXow", {{1, 3}}}, {"woXXw", {{3, 5}}}, {"oXwwX", {{2, 5}}},
    {"XXwwo", {{1, 4}, {3, 5}}}, {"oowwo", {{2, 4}, {3, 5}}}, {"XwXwo", {{1, 4}}}, {"owXwX", {{2, 5}}},
    {"wXXwo", {{1, 4}}}, {"woXwX", {{3, 5}}}, {"owwXX", {{2, 5}, {1, 3}}}, {"XwwXo", {{1, 4}}},
    {"owwoo", {{1, 3}, {2, 4}}}, {"wXwXo", {{1, 4}}}, {"wowXX", {{3, 5}, {1, 3}}}, {"wowoo", {{1, 3}}},
    {"wwXXo", {{1, 4}}}, {"wwooo", {{1, 3}}}, {"oXXXw", {{2, 5}}}, {"ooXXw", {{3, 5}}},
    {"XXXwo", {{1, 4}}}, {"oXXwX", {{2, 5}}}, {"ooXwX", {{3, 5}}}, {"oXXwo", {{2, 4}}},
    {"XXwXo", {{1, 4}}}, {"oXwXX", {{2, 5}}}, {"XXwYY", {{1, 3}, {3, 5}}}, {"oXwXo", {{2, 4}}},
    {"XXwoo", {{1, 3}}}, {"oowXX", {{3, 5}}}, {"XwXXo", {{1, 4}}}, {"owXXX", {{2, 5}}},
    {"XwXoo", {{1, 3}}}, {"owXXo", {{2, 4}}}, {"wXXXo", {{1, 4}}}, {"wXXoo", {{1, 3}}},
};
// clang-format on

} // namespace zingaroo
