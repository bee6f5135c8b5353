#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace zingaroo::art {

constexpr int sampleRate = 44100;

/// Samples at `sampleRate`; full scale is 1.
using Channel = std::vector<float>;

/// One channel or two (left, right), of equal length.
using Audio = std::vector<Channel>;

inline std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

inline float gainOf(double decibels) {
    return static_cast<float>(std::pow(10.0, decibels / 20));
}

} // namespace zingaroo::art
