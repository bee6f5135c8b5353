#pragma once

#include "platform/paint/floor.h"
#include "platform/paint/gather.h"
#include "platform/paint/raster_cache.h"

namespace zingaroo {
class Stage;
}

namespace zingaroo::platform {

/// Keeps a picture of the stage up to date. Art is rasterised once at the picture's resolution and then blitted,
/// and only what has changed since the last call is drawn again.
class Painter {
public:
    explicit Painter(const Stage& stage) : stage_(stage) {}

    /// Brings its own picture up to date at `size` pixels, and gives the parts of it that changed.
    const std::vector<QRect>& paint(QSize size);
    const QImage& picture() const { return picture_; }

    /// For a picture kept elsewhere, such as a window's: the parts that changed since the last call at `size`
    /// pixels, or all of it when `anew` or the size is new.
    const std::vector<QRect>& findChanges(QSize size, bool anew = false);
    /// Paints those parts onto a picture of that size and of 32-bit pixels, which holds the one painted before.
    void paintChanges(QImage& picture) const;

    /// Waits for the art that is not on show yet and is being rasterised ahead, and for the floor being merged, as a
    /// player who pauses lets them be.
    void finishAhead() {
        cache_.finishAhead();
        floor_.finish();
    }

private:
    void findDamage();
    void addDamage(QRect rect);
    void repaintBand(const Surface& surface, const QRect& band) const;

    const Stage& stage_;
    RasterCache cache_;
    GatherMemo memo_;
    QImage picture_;
    QSize size_;
    std::uint64_t paintedRevision_ = 0;
    std::uint64_t lookedAheadAt_ = 0;
    std::uint64_t foresightSeen_ = 0;
    int framesUnlooked_ = 0;
    std::vector<Sprite> sprites_;
    std::vector<Sprite> formerSprites_;
    Floor floor_;
    std::vector<QRect> damage_;
};

} // namespace zingaroo::platform
