#pragma once

#include "engine/account/inventory.h"
#include "engine/global_var_container.h"

namespace zingaroo {

/// What every settlement brings up to date.
struct Progress {
    Credits coins = 0;
    double xp = 0;
    int level = 1;
    double nextlevel = 0;
    double currlevel = 0;
};

/// All that an account holds.
struct AccountState {
    Progress progress;
    Seconds bonusWait = 0;
    std::array<std::int64_t, boostKinds.size()> boosts{}; ///< In the order of `boostKinds`.
};

/// From a reply of the game server; nothing if any of the numbers is missing or not sane.
std::optional<Progress> readProgress(const Values& reply);
std::optional<AccountState> readAccountState(const Values& reply);
/// A count or an amount, without its fraction.
std::optional<std::int64_t> readAmount(const Value& value);

/// The Local account as it is stored.
AccountState storedAccountState(Inventory& inventory);

/// Writes the values, and the ceilings that follow from the level, into the state bag.
void putInBag(const Progress& progress, GlobalVarContainer::Vars& vars);
void putInBag(const AccountState& state, GlobalVarContainer::Vars& vars);

} // namespace zingaroo
