#pragma once

#include "art/studio.h"

namespace zingaroo::art {

void drawJackpotMeter(const Studio& studio, Clip& clip);
void drawMachineLevelMeter(const Studio& studio, Clip& clip);
void drawHomeButton(const Studio& studio, Clip& clip);
void drawStoreBar(const Studio& studio, Clip& clip);
/// The small HUD's balance, jackpot, store and sound, around the places of the level meter and the home button.
void drawTopBar(const Studio& studio, Clip& clip);

/// Where the store bar shows, in its own coordinates.
inline constexpr Rect storeBarArea{52, -9, 292.9, 30};

/// `muteMc`: sound on, then muted.
void addMuteSwitch(const Studio& studio, Container& parent, const Rect& rect);

} // namespace zingaroo::art
