#pragma once

#include "art/studio.h"

namespace zingaroo::art {

/// From the most modest to the grandest.
enum class WinGrade { Plain, Good, FourOfAKind, Big, FiveOfAKind, Mega };

void drawWinDialog(const Studio& studio, Clip& clip, WinGrade grade);
/// A shower that lies above its origin, for the game to move down across the stage.
void drawCoinDrop(const Studio& studio, Clip& clip);

} // namespace zingaroo::art
