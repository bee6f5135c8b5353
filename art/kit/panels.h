#pragma once

#include "art/kit/parts.h"

namespace zingaroo::art {

/// A raised panel with a metal rim. It takes the touches within `rect`; its shadow, `shadow` wide, takes none.
Shape& addPanel(const Studio& studio, Container& parent, const Rect& rect, double radius = 18, double shadow = 6);

/// A dark hollow in a panel, for a read-out or a list.
Shape& addWell(const Studio& studio, Container& parent, const Rect& rect, double radius = 10);

/// A lighter tile on a panel, for one item among several.
Shape& addTile(const Studio& studio, Container& parent, const Rect& rect, double radius = 12);

/// A well with a metal rim of its own, for a read-out that lies straight on a scene.
Shape& addPlaque(const Studio& studio, Container& parent, const Rect& rect, double radius = 100);

/// A band that fills `rect`, with folded tails that reach about 0.6 of its height beyond either end.
Shape& addRibbon(const Studio& studio, Container& parent, const Rect& rect, Rgb color);

/// A panel with a generous shadow and its title on a ribbon, which reaches 22 above `rect` and 28 into it.
/// The title is the text field `titleName`. For its close button see `addCloseButton`.
Container& addDialogFrame(const Studio& studio, Container& parent, const Rect& rect, std::string title,
                          std::string titleName = {});

} // namespace zingaroo::art
