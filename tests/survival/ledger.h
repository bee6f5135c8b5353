#pragma once

#include "tests/harness/game.h"

#include <map>

namespace zingaroo::survival {

/// How often each thing happened, by its name.
using Tally = std::map<std::string, std::int64_t>;

/// The Local balance as an onlooker works it out: from the bets and wins on the panel, the scatters on the reels, the
/// prizes turned up in the bonus games, and the packs and hourly bonuses handed out. It never reads a balance.
class Ledger {
public:
    Ledger(Credits opening, Tally& tally) : balance_(opening), tally_(tally) {}

    /// Books what has happened since the last look. Must follow every frame, every input and every reply.
    void observe(const harness::Game& game);
    /// The game is about to be told of a purchase, a reward or, below 0, a refund.
    void expectGrant(Credits amount) { heldGrants_ += amount; }
    /// Forgets what a run of the program takes with it.
    void programEnded();

    /// Books an hourly bonus, and throws unless the balance on disk and on the screen is the ledger's.
    void audit(const harness::Game& game);

private:
    /// What is owed or owing at the open machine; leaving it forfeits all of this.
    struct Visit {
        std::weak_ptr<const slotmachine> machine;
        bool local = false;
        int freeSpins = 0;
        bool spinning = false;
        bool spinIsFree = false;
        Credits bet = 0;
        /// What the panel shows of the spin under way, for a settlement that the player leaves before it shows.
        int lines = 0;
        int coins = 0;
        int multiplier = 1;
        Credits jackpot = 0;
        PayTable pays = defaultPays;
        std::optional<Credits> bonusTotal = {};
        const char* bonusKind = "";
    };

    void observeSpin(const harness::Game& game);
    /// Books a spin that the machine settled, unseen, as the player left it.
    void settleLeftSpin(const harness::Game& game);
    void observeBonus(const slotmachine& machine);
    void observeAccount(const harness::Game& game);
    void settle(Credits amount, const char* what);

    Credits balance_;
    Tally& tally_;
    Visit visit_;
    int spinsSeen_ = 0;
    Credits heldGrants_ = 0;
    std::optional<double> lastHourlyBonus_;
    std::optional<int> level_;
    bool loggingIn_ = false;
};

} // namespace zingaroo::survival
