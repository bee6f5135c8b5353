#pragma once

#include "platform/paint/raster.h"
#include "runtime/display/effects.h"

#include <span>

namespace zingaroo::platform {

/// The premultiplied `image`, lying at `at`, after each of the filters in turn. `scale` is its pixels per unit.
Raster applyFilters(const QImage& image, QPoint at, std::span<const Filter> filters, QSizeF scale);

/// Gives every pixel of the premultiplied `image` the one colour, keeping its alpha.
void applyTint(QImage& image, Rgb color);

} // namespace zingaroo::platform
