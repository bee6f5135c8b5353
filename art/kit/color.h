#pragma once

#include "runtime/geometry.h"

namespace zingaroo::art {

inline constexpr Rgb white = 0xFFFFFF;
inline constexpr Rgb black = 0x000000;

// Gold is the same in every theme: it stands for credits.
inline constexpr Rgb paleGold = 0xFFF7C2;
inline constexpr Rgb gold = 0xFFC928;
inline constexpr Rgb deepGold = 0xD9820B;
inline constexpr Rgb goldInk = 0x4A2200; ///< Text on gold, and outlines around it.

/// `share` runs from 0 (all `from`) to 1 (all `to`).
constexpr Rgb mixed(Rgb from, Rgb to, double share) {
    Rgb result = 0;
    for (const int shift : {16, 8, 0}) {
        const double start = from >> shift & 0xFF;
        const double end = to >> shift & 0xFF;
        // A channel is never negative, so adding a half rounds it; std::lround is not constexpr.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        result |= static_cast<Rgb>(start + (end - start) * share + 0.5) << shift;
    }
    return result;
}

constexpr Rgb lighter(Rgb color, double share) {
    return mixed(color, white, share);
}

constexpr Rgb darker(Rgb color, double share) {
    return mixed(color, black, share);
}

/// Whether white stands out against it better than black.
constexpr bool isDark(Rgb color) {
    return 0.3 * (color >> 16 & 0xFF) + 0.59 * (color >> 8 & 0xFF) + 0.11 * (color & 0xFF) < 128;
}

/// The same hue at a higher intensity, where `lighter` would turn it milky.
constexpr Rgb brighter(Rgb color, double factor) {
    Rgb result = 0;
    for (const int shift : {16, 8, 0})
        result |= static_cast<Rgb>(std::min(255.0, (color >> shift & 0xFF) * factor)) << shift;
    return result;
}

} // namespace zingaroo::art
