/*
 * Each frame, the lowest sprites that may be merged are compared with those of the frame before. A
 * change drops the merged sprite and any merge under way. An unchanged set starts a merge on
 * another thread, and later frames look for its raster without waiting, unless finish() is called.
 * The raster is handed over through a shared Merging, under its mutex.
 */
#include "platform/paint/floor.h"

#include "platform/paint/parallel.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace zingaroo::platform {
namespace {

std::span<const Sprite> floorOf(std::span<const Sprite> sprites, const QRect& picture) {
    const auto isBackdrop = [&](const Sprite& sprite) {
        return sprite.area == picture && sprite.solidIn(picture) == picture;
    };
    const auto isLarge = [&](const Sprite& sprite) {
        return sprite.area.width() > picture.width() / 2 && sprite.area.height() > picture.height() / 2;
    };
    const auto backdrop = std::find_if(sprites.rbegin(), sprites.rend(), isBackdrop);
    if (backdrop == sprites.rend())
        return {};
    // base() is the sprite just above the topmost backdrop. With a backdrop at 1, a small sprite
    // at 2 and a large one at 3, sprites 0 to 3 are taken; with no large one above the backdrop,
    // none are.
    const auto last = std::find_if(backdrop.base(), sprites.end(), isLarge);
    return {sprites.begin(), last == sprites.end() ? sprites.begin() : last + 1};
}

} // namespace

struct Floor::Merging {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<std::shared_ptr<const Raster>> raster;
};

void Floor::update(std::span<const Sprite> sprites, const QRect& picture) {
    const std::span<const Sprite> parts = floorOf(sprites, picture);
    if (!std::ranges::equal(parts, parts_) || picture != picture_) {
        parts_.assign(parts.begin(), parts.end());
        picture_ = picture;
        if (sprite_)
            letGoAside(std::move(sprite_->raster));
        sprite_.reset();
        // What was being merged is of other sprites, and is let go by the chore when it is done.
        merging_.reset();
        return;
    }
    if (sprite_ || parts.empty())
        return;
    if (merging_) {
        takeUp(false);
        return;
    }
    // Only sprites that stood still for a frame are merged: those of a screen that is changing would seldom be used.
    merging_ = std::make_shared<Merging>();
    // The job holds its own copies, so it can finish after this floor has changed or gone.
    runChore([merging = merging_, parts = parts_] {
        auto raster = std::make_shared<const Raster>(Flattened(parts).trimmed());
        const std::scoped_lock lock(merging->mutex);
        merging->raster = std::move(raster);
        merging->done.notify_all();
    });
}

void Floor::finish() {
    if (merging_)
        takeUp(true);
}

void Floor::takeUp(bool waiting) {
    std::unique_lock lock(merging_->mutex);
    if (waiting)
        merging_->done.wait(lock, [this] { return merging_->raster.has_value(); });
    if (!merging_->raster)
        return;
    std::shared_ptr<const Raster> raster = std::move(*merging_->raster);
    // Must come before the reset, which may destroy the mutex.
    lock.unlock();
    merging_.reset();
    if (!raster->pieces.empty())
        sprite_ = Sprite{std::move(raster), picture_};
}

} // namespace zingaroo::platform
