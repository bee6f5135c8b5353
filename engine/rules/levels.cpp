/*
 * Turns a level into its experience threshold and bet ceilings, and experience into a meter frame,
 * by arithmetic that keeps no state.
 */
#include "engine/rules/levels.h"

#include "paylines/win_record.h"

#include <algorithm>
#include <cmath>

namespace zingaroo {

std::int64_t nextLevel(int level) {
    constexpr std::array<std::int64_t, 9> earlyLevels = {0, 9, 19, 30, 45, 72, 125, 195, 305};
    if (level < std::ssize(earlyLevels))
        return earlyLevels[std::max(level, 0)];
    // The sum of k × 10.15, each term rounded with halves up: in hundredths, since 10.15 has no exact double.
    std::int64_t sum = 0;
    // Level 9 is the first to get here: 10 + 20 + 30 + 41 + 51 + 61 + 71 + 81 + 91 = 456.
    for (std::int64_t k = 1; k <= level; ++k)
        sum += (k * 1015 + 50) / 100;
    return sum;
}

int linesCeiling(int level) {
    return std::clamp(3 * level, 5, maxPaylinesValue);
}

int betsCeiling(int level) {
    return std::min(3 * level, 300);
}

double experienceFor(double xpm, double share) {
    if (xpm == 2 || xpm == 3)
        return xpm * share;
    // Rules 4 and 5 earn a flat 1 or 2, whatever the share.
    if (xpm == 4 || xpm == 5)
        return xpm - 3;
    return share;
}

int levelMeterFrame(double xp, double currlevel, double nextlevel) {
    // Equal thresholds would make the division below divide by zero.
    if (xp == 0 || nextlevel == currlevel)
        return 1;
    return static_cast<int>(std::lround(std::clamp((xp - currlevel) / (nextlevel - currlevel) * 100, 1.0, 100.0)));
}

} // namespace zingaroo
