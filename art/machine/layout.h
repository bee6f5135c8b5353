#pragma once

#include "art/kit/places.h"

namespace zingaroo::art {

// Where the game puts the origins of a machine's clips, on the stage.
inline constexpr Point holderOrigin{72, 106};
inline constexpr Point jackpotOrigin{698, 3};

// The reels, in the holder's coordinates.
inline constexpr int reelCount = 5;
inline constexpr int rowCount = 3;
inline constexpr double reelPitch = 131.5;
inline constexpr double rowPitch = 110;
inline constexpr Rect reelField{0, 0, 656, 330};

/// A rectangle of the stage in the coordinates of a clip that lies at `origin`.
constexpr Rect seenFrom(Point origin, const Rect& onStage) {
    return moved(onStage, -origin.x, -origin.y);
}

} // namespace zingaroo::art
