#pragma once

#include "art/kit/parts.h"

namespace zingaroo::art {

inline constexpr int symbolCount = 9;
inline constexpr int wildSymbol = 7;
inline constexpr int freeSpinSymbol = 8;
inline constexpr int bonusSymbol = 9;

/// The size at which symbols, pick items and cards are drawn.
inline constexpr Rect symbolCell{0, 0, 130, 110};

enum class SymbolRibbon { Shown, Omitted };

/// Symbol 1 to 9 of any machine, fitted into `rect`; 7 to 9 stand on their badges, above their ribbons.
Container& addSymbol(const Studio& studio, Container& parent, const Theme& machine, int symbol, const Rect& rect,
                     SymbolRibbon ribbon = SymbolRibbon::Shown);

/// The figure in a picture of `addSymbol`, without badge and ribbon. Its origin is its middle.
Container& figureOf(const DisplayObject& picture);

} // namespace zingaroo::art
