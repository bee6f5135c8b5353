#include "engine/rules/bet_rules.h"

#include <algorithm>

namespace zingaroo {
namespace {

int coinStep(int coins) {
    return coins >= 30 ? 10 : 1;
}

} // namespace

int coinsUp(int coins, int ceiling) {
    return coins < ceiling ? std::min(coins + coinStep(coins), ceiling) : 1;
}

int coinsDown(int coins, int ceiling) {
    return coins > 1 ? coins - coinStep(coins) : ceiling;
}

Stake maxBet(Credits credit, Stake ceiling) {
    int lines = 1;
    while (lines < ceiling.lines && credit >= Stake{lines, ceiling.coins + 1}.total())
        ++lines;
    // If the lines counted so far can be played at the top coin value, all lines are played instead.
    if (credit >= Stake{lines, ceiling.coins}.total())
        lines = ceiling.lines;
    return {lines, static_cast<int>(std::clamp<Credits>(credit / lines, 1, ceiling.coins))};
}

} // namespace zingaroo
