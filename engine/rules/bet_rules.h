#pragma once

#include "hud/credits.h"

namespace zingaroo {

inline constexpr int maxCoinsValue = 100;

/// Lines and coins per line: a bet, or the most that a player may bet.
struct Stake {
    int lines = 1;
    int coins = 1;

    bool operator==(const Stake&) const = default;

    Credits total() const { return Credits{lines} * coins; }
};

/// The steps of the coin buttons: by one below 30, by ten from there on, and round at either end.
int coinsUp(int coins, int ceiling);
int coinsDown(int coins, int ceiling);

/// What the max-bet button stakes with a credit above 0. It favours lines, and may stake more than the credit.
Stake maxBet(Credits credit, Stake ceiling);

} // namespace zingaroo
