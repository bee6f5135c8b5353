#pragma once

#include "runtime/geometry.h"

namespace zingaroo::art {

inline constexpr Rect wholeStage{0, 0, 800, 600};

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
    return {onStage.x - origin.x, onStage.y - origin.y, onStage.width, onStage.height};
}

} // namespace zingaroo::art
