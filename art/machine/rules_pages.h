#pragma once

#include "art/studio.h"

namespace zingaroo::art {

/// Closed on frame 1; then the pay table, the special symbols, the lines, the extras, and the page "gameover".
void drawRulesPages(const Studio& studio, Clip& clip);

} // namespace zingaroo::art
