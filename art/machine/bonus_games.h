#pragma once

#include "art/studio.h"

namespace zingaroo::art {

void drawPickGame(const Studio& studio, Clip& clip);
void drawPairsGame(const Studio& studio, Clip& clip);

// These three are given the position of the item that they belong to.
void drawCardBack(const Studio& studio, Clip& clip);
void drawPrizeLabel(const Studio& studio, Clip& clip);
void drawMissedPrizeLabel(const Studio& studio, Clip& clip);

} // namespace zingaroo::art
