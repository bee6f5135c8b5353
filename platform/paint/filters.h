#pragma once

#include "platform/paint/raster.h"
#include "runtime/display/effects.h"

#include <span>

namespace zingaroo::platform {

/// The premultiplied `image`, lying at `at`, after each of the filters in turn and then the colour transform.
/// `scale` is its pixels per unit.
Raster applyEffects(QImage image, QPoint at, std::span<const Filter> filters, const ColorTransform& colors,
                    QSizeF scale);

} // namespace zingaroo::platform
