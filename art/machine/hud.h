#pragma once

#include "art/studio.h"

namespace zingaroo::art {

/// The control panel of a large screen, which leaves its bottom right corner to the store bar.
void drawLargeHud(const Studio& studio, Clip& clip);
/// The control panel of a small screen, which leaves the balance and the sound to the top bar.
void drawSmallHud(const Studio& studio, Clip& clip);
/// The choice of boosts, which covers either control panel.
void drawBoostPanel(const Studio& studio, Clip& clip);

} // namespace zingaroo::art
