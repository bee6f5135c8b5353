#pragma once

#include "engine/machine/machine_parts_fwd.h"
#include "engine/machine_context.h"
#include "engine/rules/line_wins.h"
#include "reels/reelmc.h"

namespace zingaroo {

/// Carries a spin from the press of the button to the unlocked HUD: the gate, the charge, the draw, the evaluation,
/// the pay and the report, and the free spins that follow by themselves.
///
/// Everything from the last reel's settling to the unlock or the next delay happens in one call. A spin that the
/// player leaves is settled all the same, as it was drawn.
class SpinCycle final : public ReelHost {
public:
    using TickerTexts = std::array<std::string, 5>;

    struct Collaborators {
        MachineDisplay& display;
        const MachineTables& tables;
        AccountLink& account;
        Balance& balance;
        Bet& bet;
        BonusRound& bonusRound;
        Boosts& boosts;
        BoostStore& boostStore;
        CoinStore& coinStore;
        HudLock& lock;
        Jackpot& jackpot;
        MachineSound& sound;
        WinShow& winShow;
    };

    SpinCycle(const MachineContext& context, const Collaborators& machine, TickerTexts messages)
        : context_(context), machine_(machine), messages_(std::move(messages)) {}

    /// Shows the first stops and wires the spin and max-bet buttons.
    void setUp();

    /// The spin button. Like max bet, it does nothing while the play is held (`held`).
    void setSpin();
    /// Starts a spin whatever the credit, unless one is running. A free spin waits a delay more while the play is held.
    void spinstart();
    /// Settles the bonus total on show as a win without cost, and goes on with the free spins that are left.
    void settleBonus();
    /// Lands a spin under way at once and settles it as drawn, for a player who is leaving: what it won is paid and
    /// reported, and nothing is offered on the way out (the boost store, the out-of-credits page and its purchase).
    /// The HUD stays locked; a bonus that the spin won unlocks it at its end, as always.
    void landNow();
    /// Called whenever a settlement hands the machine back to the player.
    void whenReturned(std::function<void()> returned) { returned_ = std::move(returned); }

    bool reelsTurning() const { return reelsTurning_; }
    bool freeSpinsLeft() const { return freespinsValue > 0; }
    /// Lines times coins of the last spin, free or not.
    Credits betValueCalculated() const { return betValueCalculated_; }

private:
    ReelStops getspin(int reel) override;
    bool spinsFast() const override;
    void soundSpinStart() override;
    int& cycleadd(int reel) override { return cycleadd_.at(reel - 1); }
    void reelDone(int reel) override;
    void endspin() override;
    Sound get_spinstartbump() const override;
    Sound get_stoptwo() const override;

    void setMaxBet();
    bool passGate();
    /// While the retry dialog is open, or a question over the machine: "Bonus Under Way", or the main screen's whether
    /// to exit.
    bool held() const;
    void spincost();

    void evaluateScatters();
    void addFreeSpins(int count);
    void scatterblink(Symbol symbol);
    void pay(const LineWins& wins);
    void featurecheck(const LineWins& wins);
    void returnToPlayer();
    void showMessage(std::string_view message);

    const MachineContext& context_;
    Collaborators machine_;
    TickerTexts messages_;

    SpinStops stops_;
    std::array<int, totalreels> cycleadd_{};
    bool reelsTurning_ = false;
    bool leaving_ = false;
    std::function<void()> returned_;
    int freespinsValue = 0;
    Credits betValueCalculated_ = 0;
    Credits realbet = 0; ///< What was charged and is not yet reported.
    Credits credits = 0; ///< The balance after the charge; a reply during the spin does not change it.
    Credits win = 0;     ///< Of the last spin; a bonus game leaves it.
};

} // namespace zingaroo
