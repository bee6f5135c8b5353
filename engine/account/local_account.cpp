#include "engine/account/local_account.h"

namespace zingaroo {

void LocalAccount::slotinit() {
    inventory_.set(Inventory::bonusWait, bonusWait());
    storeThresholds();
    putInBag(storedAccountState(inventory_), vars_);
    listener_.accountLoaded();
    inventory_.flush();
}

void LocalAccount::spinbtnclick(const SpinReport& report) {
    if (report.useBoost)
        inventory_.add(Inventory::boostCount(*report.useBoost), -1);
    if (report.useFast)
        inventory_.add(Inventory::boostCount(BoostKind::Fast), -1);
    inventory_.add(Inventory::credits, report.win - report.cost);

    const double xp = inventory_.xp() + experienceFor(report.xpm, report.share);
    inventory_.setXp(xp);
    // One level at most, however far the experience overshoots: each level has its own bonus game.
    if (xp >= static_cast<double>(nextLevel(static_cast<int>(inventory_.get(Inventory::level)))))
        inventory_.add(Inventory::level, 1);
    storeThresholds();

    settle(storedAccountState(inventory_).progress, AccountListener::Cause::SpinReport, vars_, listener_);
    inventory_.flush();
}

void LocalAccount::collectHourlyBonus() {
    if (bonusWait() > 0)
        return;
    inventory_.set(lastCollection(), clock_.now());
    inventory_.set(Inventory::bonusWait, secondsPerHour);
    listener_.bonusWaitChanged(secondsPerHour);
    vars_.coins = inventory_.add(Inventory::credits, hourlyBonusCredits);
    listener_.balanceChanged(*vars_.coins);
    listener_.hourlyBonusPaid();
    inventory_.flush();
}

void LocalAccount::grantBoost(BoostKind kind, int units) {
    // Added to each, since the bag is a unit ahead of the record from a boosted spin's charge to its report.
    auto& count = vars_.boostCount(kind);
    count = count.value_or(0) + units;
    inventory_.add(Inventory::boostCount(kind), units);
    inventory_.flush();
}

Inventory::Key LocalAccount::lastCollection() const {
    return Inventory::time("lastb", clock_.now() - secondsPerHour - 1);
}

/// More than an hour if the clock has been set back.
Seconds LocalAccount::bonusWait() {
    return std::max<Seconds>(0, inventory_.get(lastCollection()) + secondsPerHour - clock_.now());
}

void LocalAccount::storeThresholds() {
    const int level = static_cast<int>(inventory_.get(Inventory::level));
    inventory_.set(Inventory::nextlevel, nextLevel(level));
    inventory_.set(Inventory::currlevel, nextLevel(level - 1));
}

} // namespace zingaroo
