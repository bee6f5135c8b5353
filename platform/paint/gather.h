#pragma once

#include "platform/paint/raster_cache.h"
#include "platform/paint/sprite.h"
#include "runtime/display/stage.h"

namespace zingaroo::platform {

/// Gives the sprites of what `root` holds, from the bottom up, for a picture of `scale` pixels per unit that shows
/// `window`. Whatever the cache lacks is rasterised first, all at once.
void gatherSprites(const DisplayObject& root, QSizeF scale, const QRect& window, RasterCache& cache,
                   std::vector<Sprite>& sprites);

/// Orders ahead from the cache the rasters of the drawings that the stage holds or has set aside but does not show,
/// at the scale at which they would be shown: the pages and dialogs that wait their turn.
void orderUnseen(const Stage& stage, QSizeF scale, RasterCache& cache);

} // namespace zingaroo::platform
