#pragma once

#include "engine/account/account_state.h"

namespace zingaroo {

inline constexpr Credits hourlyBonusCredits = 400;

/// A settled spin, or with no cost a bonus game's total, a purchase or a refund.
struct SpinReport {
    Credits cost = 0;
    Credits win = 0;
    std::optional<BoostKind> useBoost = {}; ///< The win boost of which it used a unit.
    bool useFast = false;
    /// The cost over the product of the two ceilings, from which the experience follows.
    double share = 0;
    /// The experience rule for a Local account; the game server has its own.
    double xpm = 1;
};

/// What an account tells the open machine. The account writes the state bag itself.
class AccountListener {
public:
    enum class Cause { SpinReport, BonusRequest };

    virtual ~AccountListener() = default;

    /// The bag holds the account as it is at the machine's start.
    virtual void accountLoaded() = 0;
    virtual void balanceChanged(Credits balance) = 0;
    /// Comes while the bag still holds the level before.
    virtual void levelReached(int level, Cause cause) = 0;
    /// The bag's experience and level are up to date.
    virtual void progressChanged() = 0;
    virtual void bonusWaitChanged(Seconds wait) = 0;
    virtual void hourlyBonusPaid() = 0;
    /// A report or the machine's start has failed, or has succeeded.
    virtual void connectionChanged(bool working) = 0;
};

/// Where a machine's results are kept: on the device or by the game server. The listener hears of the outcome at once
/// or later, but never once the account object is gone.
class Account {
public:
    virtual ~Account() = default;

    virtual void slotinit() = 0;
    virtual void spinbtnclick(const SpinReport& report) = 0;
    /// Pays nothing before the hour is over.
    virtual void collectHourlyBonus() = 0;
    /// Negative for a refund.
    virtual void grantBoost(BoostKind kind, int units) = 0;
};

/// The steps that every settlement shares, whoever keeps the account.
inline void settle(const Progress& progress, AccountListener::Cause cause, GlobalVarContainer::Vars& vars,
                   AccountListener& listener) {
    listener.balanceChanged(progress.coins);
    if (progress.level > vars.levelOrFirst())
        listener.levelReached(progress.level, cause);
    putInBag(progress, vars);
    listener.progressChanged();
}

} // namespace zingaroo
