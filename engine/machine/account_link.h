#pragma once

#include "engine/account/account.h"
#include "engine/machine/machine_parts_fwd.h"
#include "engine/machine_context.h"

namespace zingaroo {

/// Joins a machine to the account that is logged in: sends it the results, and shows what comes back.
/// Without an account the machine plays all the same, and nothing is kept.
class AccountLink final : AccountListener {
public:
    struct Collaborators {
        MachineDisplay& display;
        MachineTables& tables;
        Balance& balance;
        Boosts& boosts;
        BonusCountdown& countdown;
        BonusRound& bonusRound;
        Jackpot& jackpot;
        LevelDisplay& levelDisplay;
        WinShow& winShow;
    };

    AccountLink(const MachineContext& context, const Collaborators& machine) : context_(context), machine_(machine) {}

    /// Wires the timer and retry buttons and loads the account: a Local one at once, a Cloud one with its reply.
    void open(int slotid);
    /// No reply reaches the machine from here on.
    void close() { account_.reset(); }

    /// Settles a spin, or with no cost any other change of the credits.
    void spinbtnclick(Credits cost, Credits win);
    void bonusCollect(BoostKind kind, int units);

    /// The experience rule of Local reports.
    double xpm = 1;

private:
    void accountLoaded() override;
    void balanceChanged(Credits balance) override;
    void levelReached(int level, Cause cause) override;
    void progressChanged() override;
    void bonusWaitChanged(Seconds wait) override;
    void hourlyBonusPaid() override;
    void connectionChanged(bool working) override;

    void timerbtnClick();

    const MachineContext& context_;
    Collaborators machine_;
    std::unique_ptr<Account> account_;
};

} // namespace zingaroo
