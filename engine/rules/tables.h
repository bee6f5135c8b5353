#pragma once

#include "engine/rules/bet_rules.h"
#include "paylines/win_record.h"
#include "reels/symbols.h"
#include "runtime/data/value.h"

#include <limits>
#include <string_view>

namespace zingaroo {

struct Payline {
    /// The row that the line crosses on each reel, 'a' to 'c' from the top.
    std::string_view plinestring;
    Rgb color;
};

inline constexpr std::array<Payline, maxPaylinesValue> paylines = {{
    {"bbbbb", 0xFFFF00}, {"aaaaa", 0x048305}, {"ccccc", 0x00DE00}, {"abcba", 0x08BAF1}, {"cbabc", 0xAF08FB},
    {"baaab", 0x0504FA}, {"bcccb", 0xFF05FF}, {"aabcc", 0xEE9608}, {"ccbaa", 0xFF0100}, {"bcbab", 0xAC9A33},
    {"babcb", 0x8608F9}, {"abbba", 0xEAA3FE}, {"cbbbc", 0x73FFBE}, {"ababa", 0xFFBD65}, {"cbcbc", 0x991116},
    {"bbabb", 0xFFDB0D}, {"bbcbb", 0xCB0503}, {"aacaa", 0x8C6544}, {"ccacc", 0x5E8031}, {"accca", 0xE73F7A},
    {"caaac", 0xBEF252}, {"bcacb", 0x7ED9F9}, {"bacab", 0x56DC55}, {"acaba", 0x4A7849}, {"cacac", 0xFF7AF0},
}};

/// Line 1 to 25.
constexpr const Payline& payline(int line) {
    return paylines.at(line - 1);
}

/// What a machine pays until the server's settings or the pay-table page say otherwise.
inline constexpr PayTable defaultPays = {{{{3, 5, 7}, {3, 5, 8}, {4, 7, 10}, {5, 7, 11}, {5, 7, 13}, {5, 8, 13}}}};

/// The most that a line pays per coin, from the server or anywhere. A played line pays three runs at most (three of a
/// kind three times over, when its longer runs pay nothing), so that a spin's line wins at 25 lines, 100 coins and a
/// 5X boost stay within 2^53, the whole numbers that the store and the server's replies carry exactly. With the
/// jackpot and a balance of that size added, and in the win dialog's fourfold comparison, they keep far inside the
/// 64 bits of `Credits`.
inline constexpr Credits highestPay =
    largestExactNumber / (Credits{3} * maxPaylinesValue * maxCoinsValue * numberOf(BoostKind::Times5));

/// How often each of the symbols 1 to 9 is drawn, relative to the others. At least three are above 0.
using Weights = std::array<int, totalsymbols>;

/// The heaviest that a symbol may weigh, from the server or anywhere: the draw sums all nine as an `int`.
inline constexpr int heaviestWeight = std::numeric_limits<int>::max() / totalsymbols;

inline constexpr Weights standardWeights = {11, 11, 11, 11, 7, 7, 4, 3, 4};
inline constexpr Weights paidEditionWeights = {11, 11, 11, 11, 7, 7, 5, 4, 5};

/// Kinder to a new player: more of the rich symbols, wilds and scatters, whatever the base gives them.
constexpr Weights beginnerWeights(const Weights& base) {
    return {base[0], base[1], base[2], base[3], 8, 8, 5, 5, 5};
}

/// The tables of one visit to a machine. None of it is saved.
class MachineTables {
public:
    explicit MachineTables(bool plus) : ochance(plus ? paidEditionWeights : standardWeights), inForce_(ochance) {}

    /// Puts the base weights in force.
    void settinit() { inForce_ = ochance; }
    /// Puts their beginner's form in force.
    void refactorChance() { inForce_ = beginnerWeights(ochance); }
    const Weights& weights() const { return inForce_; }

    PayTable pays = defaultPays;
    /// The base weights. A change has no effect on the draw until one of the two calls above.
    Weights ochance;

private:
    Weights inForce_;
};

/// The stops of all five reels, from the left.
using SpinStops = std::array<ReelStops, totalreels>;

} // namespace zingaroo
