#pragma once

#include "platform/paint/raster_cache.h"
#include "platform/paint/sprite.h"
#include "runtime/display/stage.h"

#include <memory>
#include <span>

namespace zingaroo::platform {

/// What a gathering found in each container that it went through, so that the next one, into the same cache, need
/// not go through a container that is as it was: most of the tree stands still while the reels turn.
class GatherMemo {
public:
    GatherMemo();
    ~GatherMemo();
    GatherMemo(const GatherMemo&) = delete;
    GatherMemo& operator=(const GatherMemo&) = delete;

    /// For a cache that has been cleared.
    void clear();

    struct Parts;
    std::unique_ptr<Parts> parts;
};

/// Gives the sprites of what `root` holds, from the bottom up, for a picture of `scale` pixels per unit that shows
/// `window`. Whatever the cache lacks is rasterised first, all at once.
void gatherSprites(const DisplayObject& root, QSizeF scale, const QRect& window, RasterCache& cache,
                   std::vector<Sprite>& sprites);
/// As above, taking again from `spritesBefore`, the sprites that the memo's last gathering gave, those of the
/// containers that are as they were then.
void gatherSprites(const DisplayObject& root, QSizeF scale, const QRect& window, RasterCache& cache,
                   std::vector<Sprite>& sprites, GatherMemo& memo, std::span<const Sprite> spritesBefore);

/// Orders ahead from the cache the rasters of the drawings that the stage holds or has set aside but does not show,
/// at the scale at which they would be shown: the pages and dialogs that wait their turn.
void orderUnseen(const Stage& stage, QSizeF scale, RasterCache& cache);
/// The same for what the game foresees (`Stage::foresee`) alone, which is wanted soon.
void orderForeseen(const Stage& stage, QSizeF scale, RasterCache& cache);

} // namespace zingaroo::platform
