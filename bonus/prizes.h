#pragma once

#include "hud/credits.h"
#include "runtime/device/random.h"

#include <map>
#include <string>
#include <variant>

namespace zingaroo {

/// Credits, or one unit of a boost.
using Prize = std::variant<Credits, BoostKind>;

/// What decides the size of a game's prizes.
struct PrizeScale {
    double factor = 1;
    int multiplier = 1; ///< The win boost in force.
};

/// One hundredth of the bet that opened the game.
constexpr double pickGameFactor(Credits bet) {
    return static_cast<double>(bet) * 0.01;
}

/// One twentieth of the level just reached.
constexpr double matchGameFactor(int level) {
    return level * 0.05;
}

/// Rounded with halves going up, and raised to at least 10 before the multiplier.
Credits scalePrize(Credits entry, const PrizeScale& scale);

/// One of the fifteen entries of the edition's table, each as likely as the next, scaled if it is credits.
Prize drawPrize(Random& random, bool plus, const PrizeScale& scale);

/// "125", "2X Boost" or "Fast Spin".
std::string prizeText(const Prize& prize);

/// Units won of each kind of boost.
using BoostsWon = std::map<BoostKind, int>;

/// What a game won, in the words of its labels: "25 Bonus Credits, two 2X Boosts and a Fast Spin". The credits are
/// left out when there are none but boosts, so that a game of boosts alone does not seem to have won nothing.
std::string winningsText(Credits credits, const BoostsWon& boosts);

} // namespace zingaroo
