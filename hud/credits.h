#pragma once

#include <array>
#include <cstdint>

namespace zingaroo {

using Credits = std::int64_t;

/// The numbers are those of the store, the local store and the game server. A win boost's is its multiplier.
enum class BoostKind { Fast = 1, Times2, Times3, Times4, Times5 };

inline constexpr std::array boostKinds = {BoostKind::Fast, BoostKind::Times2, BoostKind::Times3, BoostKind::Times4,
                                          BoostKind::Times5};

constexpr int numberOf(BoostKind kind) {
    return static_cast<int>(kind);
}

/// Credits per coin for runs of 3, 4 and 5 of the line symbols 1 to 6.
struct PayTable {
    static constexpr int symbols = 6;
    static constexpr int shortestRun = 3;
    static constexpr int longestRun = 5;

    std::array<std::array<Credits, 3>, symbols> values{};

    bool operator==(const PayTable&) const = default;

    constexpr Credits& at(int symbol, int run) { return values.at(symbol - 1).at(run - shortestRun); }
    /// The wild and the scatters pay nothing of their own.
    constexpr Credits pay(int symbol, int run) const {
        return symbol <= symbols ? values.at(symbol - 1).at(run - shortestRun) : 0;
    }
};

} // namespace zingaroo
