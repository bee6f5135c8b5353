#pragma once

#include "platform/paint/blend.h"

#include <QTransform>

#include <memory>
#include <optional>
#include <span>

namespace zingaroo::platform {

/// A raster at its place in the picture. Two pictures differ exactly where their sprites do.
struct Sprite {
    std::shared_ptr<const Raster> raster;
    /// The pixels that it may touch.
    QRect area;
    /// By how many whole pixels the raster is moved, unless it is posed.
    QPoint shift = {};
    /// For posed art: from the picture's pixels to the raster's.
    std::optional<QTransform> toRaster = {};
    int opacity = fullOpacity;

    bool operator==(const Sprite&) const = default;

    /// The columns of `rect` that it is known to hide from top to bottom.
    QRect solidIn(const QRect& rect) const;
    /// Draws as much of it as lies in `rect`.
    void draw(const Surface& surface, const QRect& rect) const;
};

/// A premultiplied image of some sprites, with a piece's border around them.
struct Flattened {
    explicit Flattened(std::span<const Sprite> sprites);

    Raster trimmed() const { return Raster::trimmed(image, at); }

    QImage image;
    QPoint at;
};

} // namespace zingaroo::platform
