#pragma once

#include <cstdint>
#include <string>

namespace zingaroo {

using Seconds = std::int64_t;

inline constexpr Seconds secondsPerHour = 3600;

/// "60:00" for 3600. Of a hundred minutes or more, only the last two digits show.
inline std::string countdownText(Seconds seconds) {
    const auto twoDigits = [](Seconds number) { return std::to_string(100 + number % 100).substr(1); };
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

} // namespace zingaroo
