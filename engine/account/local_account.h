#pragma once

#include "engine/account/account.h"
#include "runtime/device/clock.h"

namespace zingaroo {

/// An account that lives in the record "inventory". Every change is saved before the call returns.
class LocalAccount final : public Account {
public:
    LocalAccount(Inventory& inventory, const Clock& clock, GlobalVarContainer::Vars& vars, AccountListener& listener)
        : inventory_(inventory), clock_(clock), vars_(vars), listener_(listener) {}

    void slotinit() override;
    void spinbtnclick(const SpinReport& report) override;
    void collectHourlyBonus() override;
    void grantBoost(BoostKind kind, int units) override;

private:
    Inventory::Key lastCollection() const;
    Seconds bonusWait();
    void storeThresholds();

    Inventory& inventory_;
    const Clock& clock_;
    GlobalVarContainer::Vars& vars_;
    AccountListener& listener_;
};

} // namespace zingaroo
