#pragma once

#include "platform/paint/sprite.h"

#include <memory>

namespace zingaroo::platform {

/// The lowest sprites merged into one for as long as they stand still: a backdrop, and what lies on it up to the next
/// large sprite. Beneath the reels that saves blending their translucent frame in every frame. It is merged on the
/// painting's chore thread, since a whole picture's worth would hold up the frame after a new screen, and taken up by
/// the first frame after it is done in which those sprites are still the same.
class Floor {
public:
    Floor() = default;
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;
    Floor(Floor&&) = default;
    Floor& operator=(Floor&&) = default;
    /// What is being merged is left to finish by itself.
    ~Floor() = default;

    /// Takes a frame's sprites, from the bottom up.
    void update(std::span<const Sprite> sprites, const QRect& picture);
    /// Waits for what is being merged, and takes it up if it is still wanted.
    void finish();

    /// Looks exactly as the lowest `depth()` sprites do. Empty while they change, and until they are merged.
    const std::optional<Sprite>& sprite() const { return sprite_; }
    std::size_t depth() const { return sprite_ ? parts_.size() : 0; }

private:
    /// Shared with the chore that merges the parts.
    struct Merging;

    void takeUp(bool waiting);

    std::vector<Sprite> parts_;
    QRect picture_;
    std::optional<Sprite> sprite_;
    std::shared_ptr<Merging> merging_;
};

} // namespace zingaroo::platform
