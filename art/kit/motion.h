#pragma once

#include "runtime/display/display_object.h"

#include <numbers>

namespace zingaroo::art {

/// From 0 on frame `first` to 1 on frame `last`, and no further either way.
constexpr double progress(int frame, int first, int last) {
    return std::clamp(static_cast<double>(frame - first) / (last - first), 0.0, 1.0);
}

/// Swings between -1 and 1 once in `period` frames, rising from 0.
inline double wave(double frame, double period) {
    return std::sin(2 * std::numbers::pi * frame / period);
}

constexpr Pose zoomed(double zoom, double rotationDegrees = 0) {
    return {zoom, zoom, rotationDegrees};
}

/// Grows, overshoots a little and settles at exactly no pose as `share` goes from 0 to 1.
constexpr Pose popIn(double share) {
    const double rest = share - 1;
    return zoomed(1 + 0.7 * rest * rest * (3.4 * rest + 2.4));
}

} // namespace zingaroo::art
