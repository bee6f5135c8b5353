#pragma once

#include "hud/credits.h"

namespace zingaroo {

/// Far beyond any play: a higher level can only be a damaged value.
inline constexpr int highestLevel = 1'000'000;

/// The experience at which `level` ends; 0 for level 0 and below.
std::int64_t nextLevel(int level);

/// The most lines that a player of this level may play.
int linesCeiling(int level);
/// The most coins per line, before the machine's own limit.
int betsCeiling(int level);

/// The experience that a report earns under the rule `xpm`. `share` is its cost over the product of both ceilings.
double experienceFor(double xpm, double share);

/// The frame, 1 to 100, of a meter that shows how far `xp` lies between the two thresholds.
int levelMeterFrame(double xp, double currlevel, double nextlevel);

/// Whether the level dialog goes on to announce a new machine.
constexpr bool announcesMachine(int level) {
    return level % 3 == 0 && level <= 48;
}

/// What the progressive jackpot starts from.
constexpr Credits calcProJackpot(int level) {
    return level < 10 ? Credits{level} * 100 : 1000;
}

} // namespace zingaroo
