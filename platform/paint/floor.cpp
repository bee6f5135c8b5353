#include "platform/paint/floor.h"

#include <algorithm>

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
    const auto last = std::find_if(backdrop.base(), sprites.end(), isLarge);
    return {sprites.begin(), last == sprites.end() ? sprites.begin() : last + 1};
}

} // namespace

void Floor::update(std::span<const Sprite> sprites, const QRect& picture) {
    const std::span<const Sprite> parts = floorOf(sprites, picture);
    if (!std::ranges::equal(parts, parts_)) {
        parts_.assign(parts.begin(), parts.end());
        sprite_.reset();
    } else if (!sprite_ && !parts.empty()) {
        auto raster = std::make_shared<Raster>(Flattened(parts).trimmed());
        if (!raster->pieces.empty())
            sprite_ = Sprite{std::move(raster), picture};
    }
}

} // namespace zingaroo::platform
