#pragma once

#include "bonus/bonus_game.h"
#include "bonus/enterbonusmclibrary.h"
#include "engine/machine/machine_parts_fwd.h"
#include "engine/machine_context.h"
#include "runtime/time/timers.h"

#include <deque>

namespace zingaroo {

/// A bonus from its trigger to its Continue: the lead-in, the game in the place of the reels, and the way back.
/// A machine has one game at a time, and never one beside a spin.
class BonusRound final : public BonusEntryHost, BonusGameHost {
public:
    struct Collaborators {
        MachineDisplay& display;
        AccountLink& account;
        Balance& balance;
        Boosts& boosts;
        HudLock& lock;
        SpinCycle& spinCycle;
        WinShow& winShow;
    };

    BonusRound(const MachineContext& context, const Collaborators& machine)
        : context_(context), machine_(machine), foresight_(context.device.stage.scheduler()) {}

    /// Starts the lead-in. While another bonus is under way, from its lead-in to its Continue, or while the reels
    /// turn, the start waits for `startWaitingBonus` instead: a level-up in the lead-in of a pick game must not take
    /// the place of the game that the scatters won.
    void activatebonus(const BonusStart& start);
    /// Called with each settlement: starts the bonus that has waited longest, unless another has just begun.
    void startWaitingBonus();
    /// The machine closes, or the program ends, with a bonus under way: pays the credits that the game on show has
    /// shown as won, as its Continue would, and gives up the rest: what is still to come of that game, or all of a
    /// bonus in its lead-in or waiting its turn. Its boosts were granted as they showed.
    void giveUp();

    /// From the trigger to the Continue. No spin starts meanwhile, by hand or by itself.
    bool inbonus() const { return inbonus_; }
    /// Also while a bonus waits for its turn.
    bool underWay() const { return inbonus_ || !waiting_.empty(); }

private:
    void enter(const BonusStart& start);
    void foresee(BonusKind game);

    void holdPlay() override;
    void restWinDisplay() override;
    void openGame(const BonusStart& start) override;

    Stakes stakes() const override;
    void hideHud() override;
    void soundPrize() override;
    void gotBoost(BoostKind kind) override;
    void showBonusTotal(Credits total) override;
    void goto_reels_again() override;
    std::shared_ptr<Clip> get_prizetext() const override;
    std::shared_ptr<Clip> get_noprizetext() const override;
    std::shared_ptr<Clip> get_pickItemDisplay() const override;

    const MachineContext& context_;
    Collaborators machine_;
    bool inbonus_ = false;
    std::shared_ptr<BonusGame> bonus_game_pick_item; ///< The game on screen, of either kind.
    bool givenUp_ = false;
    /// The art of the game that the lead-in will make, and of the match game's covers.
    std::vector<std::shared_ptr<Clip>> foreseen_;
    DelayedCall foresight_;
    std::deque<BonusStart> waiting_;
};

} // namespace zingaroo
