#pragma once

#include "art/kit/parts.h"

// Each is fitted into `rect` without distortion.

namespace zingaroo::art {

Shape& addCoin(const Studio& studio, Container& parent, const Rect& rect);

/// A gold star without a number.
Shape& addStar(const Studio& studio, Container& parent, const Rect& rect);

/// The star `levelstar`, a clip with the level in its text field `startext`.
Clip& addLevelStar(const Studio& studio, Container& parent, const Rect& rect);

/// Makes `clip` a level meter that rests on the first of 100 frames, one for each percent: `levelstar` at the left
/// of `rect` and as high, and a bar across the rest.
void drawLevelMeter(const Studio& studio, Clip& clip, const Rect& rect);

/// The boost that speeds the reels; 2 to 5 are those that multiply a win.
inline constexpr int fastBoost = 1;

Rgb boostColor(int boost);
Shape& addBoostIcon(const Studio& studio, Container& parent, int boost, const Rect& rect);
/// A resting clip of five frames: nothing on the first, then the icons of 2X to 5X.
Clip& addWinBoostClip(const Studio& studio, Container& parent, std::string name, const Rect& rect);
/// A resting clip of two frames: nothing on the first, then the icon of fast spins.
Clip& addFastBoostClip(const Studio& studio, Container& parent, std::string name, const Rect& rect);

} // namespace zingaroo::art
