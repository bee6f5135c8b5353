#pragma once

#include "engine/rules/tables.h"

#include <algorithm>

namespace zingaroo {

/// How many of the fifteen visible cells show the symbol, on played lines or not.
constexpr int scatterCount(const SpinStops& stops, Symbol symbol) {
    return static_cast<int>(
        std::ranges::count_if(stops, [symbol](const ReelStops& reel) { return reel.shows(symbol); }));
}

/// The free spins that so many free-spin scatters award.
constexpr int freeSpinsFor(int scatters) {
    return std::array{0, 0, 0, 4, 7, 10}.at(scatters);
}

/// The picks that so many bonus scatters award.
constexpr int picksFor(int scatters) {
    return std::array{0, 0, 0, 3, 4, 6}.at(scatters);
}

constexpr WinRecord scatterRecord(const SpinStops& stops, Symbol symbol) {
    WinRecord record{.color = 0xFFCC33};
    std::ranges::transform(stops, record.win.begin(), [symbol](const ReelStops& reel) { return reel.rowOf(symbol); });
    return record;
}

} // namespace zingaroo
