#pragma once

#include "art/kit/symbols.h"

namespace zingaroo::art {

void drawReelsHolder(const Studio& studio, Clip& clip);
void drawReel(const Studio& studio, Clip& clip);
/// The light that sweeps over a scatter as it lands.
void drawGlassShine(const Studio& studio, Clip& clip);
/// Frame n shows symbol n. Its one `vsymbol` serves all frames, and dances on its own second frame.
void drawSymbolSlot(const Studio& studio, Clip& clip);

/// A resting clip that shows symbol n on frame n, around its origin.
Clip& addSymbolFrames(const Studio& studio, Container& parent, Point centre, double zoom, SymbolRibbon ribbon);

} // namespace zingaroo::art
