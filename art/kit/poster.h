#pragma once

#include "art/kit/parts.h"

namespace zingaroo::art {

/// Machine n + 1 opens at n times this level.
inline constexpr int levelsPerMachine = 3;

inline constexpr Rect posterArea = centred({}, 160, 174);
inline constexpr double posterRadius = 15;

/// What a machine is known by: its scene, wild and logo in a gold mount, around the origin.
Container& addPoster(const Studio& studio, Container& parent, const Theme& machine);

} // namespace zingaroo::art
