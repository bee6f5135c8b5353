#pragma once

#include "bonus/bonus_game.h"
#include "runtime/time/timers.h"

#include <optional>

namespace zingaroo {

/// The match-pairs game, which every level-up opens. Fifteen cards are dealt at random, not in pairs; two equal
/// faces win a prize that grows with the level, and two different ones cost a life.
class bonusgamepickitemc final : public BonusGame {
public:
    bonusgamepickitemc(const ArtSource& source, BonusGameHost& root, Random& random);

private:
    static constexpr int cardCount = 15;

    void prepare() override;
    void showResult() override;
    void clearAway() override;

    void itemPickFunction(int card);
    void randomprize(int pick);
    void wait(int first, int second);
    void endit();
    void updatemessage();
    Clip& cover(int card) const { return *myCardDisplay.at(card - 1); }

    /// The covers in card order. They lie in the game's container, and a card is face up while its cover is hidden.
    std::vector<std::shared_ptr<Clip>> myCardDisplay;
    std::optional<int> selectA; ///< The first card of the try under way.
    int openpicks = cardCount;  ///< The cards that are in no pair yet.
    DelayedCall look_;          ///< Pending while the cards of a miss stay in view.
};

} // namespace zingaroo
