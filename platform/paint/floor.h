#pragma once

#include "platform/paint/sprite.h"

namespace zingaroo::platform {

/// The lowest sprites merged into one for as long as they stand still: a backdrop, and what lies on it up to the next
/// large sprite. Beneath the reels that saves blending their translucent frame in every frame.
class Floor {
public:
    /// Takes a frame's sprites, from the bottom up.
    void update(std::span<const Sprite> sprites, const QRect& picture);

    /// Looks exactly as the lowest `depth()` sprites do. Empty while they change.
    const std::optional<Sprite>& sprite() const { return sprite_; }
    std::size_t depth() const { return sprite_ ? parts_.size() : 0; }

private:
    std::vector<Sprite> parts_;
    std::optional<Sprite> sprite_;
};

} // namespace zingaroo::platform
