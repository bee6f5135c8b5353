#pragma once

#include "platform/paint/raster_cache.h"
#include "runtime/display/display_object.h"

#include <QTransform>

#include <span>

class QPainter;

namespace zingaroo::platform {

/// A raster at its place in the picture. Two pictures differ exactly where their sprites do.
struct Sprite {
    std::shared_ptr<const Raster> raster;
    /// From the raster's pixels to the picture's; a move by whole pixels unless the art is posed.
    QTransform transform;
    double opacity = 1;
    /// The pixels that it may touch.
    QRect area;

    bool operator==(const Sprite&) const = default;

    bool hides(const QRect& rect) const;
};

/// Appends the sprites of what `root` holds, from the bottom up, for a picture of `scale` pixels per unit that shows
/// `window`. Whatever the cache lacks is rasterised on the way.
void gatherSprites(const DisplayObject& root, QSizeF scale, const QRect& window, RasterCache& cache,
                   std::vector<Sprite>& sprites);

/// Draws as much of the sprites as lies in `rect`. The painter's picture has its top left pixel at `origin`.
void drawSprites(QPainter& painter, std::span<const Sprite> sprites, const QRect& rect, QPoint origin = {});

} // namespace zingaroo::platform
