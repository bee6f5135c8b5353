#pragma once

#include "runtime/display/shape.h"

#include <string_view>

namespace zingaroo::platform {

inline constexpr int longestBannerSide = 2048;
inline constexpr int mostBannerPixels = 1 << 20;

/// A drawing of the pixels of a PNG or JPEG file, one unit each, and of nothing else that the file holds.
/// Null for any other file and for a picture beyond the limits, which is not decoded.
std::shared_ptr<const Drawing> readBannerPicture(std::string_view file);

} // namespace zingaroo::platform
