#pragma once

#include "platform/paint/raster_cache.h"
#include "platform/paint/sprite.h"
#include "runtime/display/display_object.h"

namespace zingaroo::platform {

/// Gives the sprites of what `root` holds, from the bottom up, for a picture of `scale` pixels per unit that shows
/// `window`. Whatever the cache lacks is rasterised first, all at once.
void gatherSprites(const DisplayObject& root, QSizeF scale, const QRect& window, RasterCache& cache,
                   std::vector<Sprite>& sprites);

} // namespace zingaroo::platform
