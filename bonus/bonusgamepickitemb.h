#pragma once

#include "bonus/bonus_game.h"

namespace zingaroo {

/// The pick game, which bonus scatters open: each pick among eight items wins a prize that grows with the bet.
class bonusgamepickitemb final : public BonusGame {
public:
    bonusgamepickitemb(const ArtSource& source, BonusGameHost& root, Random& random)
        : BonusGame(source, "bonusgamepickitemb", root, random) {}

private:
    static constexpr int itemCount = 8;

    void prepare() override;
    void showResult() override;

    void itemPickFunction(int pick);
    void showMissedPrizes();
    void takeOutOfPlay(int itemNumber);
    Prize randomprize() const;

    std::array<int, itemCount> myNums{1, 2, 3, 4, 5, 6, 7, 8}; ///< The faces that the items hide.
};

} // namespace zingaroo
