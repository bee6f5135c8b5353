#pragma once

#include "art/studio.h"

namespace zingaroo::art {

/// The lines, their markers and the highlighters of the winning cells.
void drawPaylineLayer(const Studio& studio, Clip& clip);
void drawPaylineMarker(const Studio& studio, Clip& clip);

} // namespace zingaroo::art
