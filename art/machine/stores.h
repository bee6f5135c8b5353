#pragma once

#include "art/studio.h"

namespace zingaroo::art {

/// Six packs of credits, `buy1` to `buy6`, with their price texts.
void drawCoinStore(const Studio& studio, Clip& clip);

/// Five tabs and twenty packs. The kinds share four places, and the game removes the packs of all tabs but one.
void drawBoostStore(const Studio& studio, Clip& clip);

} // namespace zingaroo::art
