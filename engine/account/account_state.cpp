/*
 * Gathers an account's figures from a server reply or from the device's inventory, and copies them
 * into the state bag. A reply is read in full before anything is returned, so the caller gets a
 * complete record or none. Both forms of putInBag() write the progress by the same steps.
 */
#include "engine/account/account_state.h"

namespace zingaroo {

std::optional<std::int64_t> readAmount(const Value& value) {
    const auto number = value.number();
    // The cast cuts towards zero, so 12.9 becomes 12. A missing number stays distinct from a zero.
    return number ? std::optional(static_cast<std::int64_t>(*number)) : std::nullopt;
}

std::optional<Progress> readProgress(const Values& reply) {
    const auto coins = readAmount(reply["c"]);
    const auto xp = reply["xp"].number();
    const auto level = readAmount(reply["l"]);
    const auto nextlevel = reply["nl"].number();
    const auto currlevel = reply["cl"].number();
    // The level is checked at its full width, before it is narrowed to int. Its fraction is
    // already gone, so 0.5 counts as 0 and the reply is turned down.
    if (!coins || !xp || !level || !nextlevel || !currlevel || *level < 1 || *level > highestLevel)
        return std::nullopt;
    return Progress{*coins, *xp, static_cast<int>(*level), *nextlevel, *currlevel};
}

std::optional<AccountState> readAccountState(const Values& reply) {
    const auto progress = readProgress(reply);
    const auto bonusWait = readAmount(reply["nb"]);
    if (!progress || !bonusWait)
        return std::nullopt;
    AccountState state{*progress, *bonusWait};
    // Each kind has its own key, and one missing count rejects the whole state, coins included.
    for (std::size_t i = 0; i < boostKinds.size(); ++i) {
        const auto count = readAmount(reply[boostKeyName(boostKinds[i])]);
        if (!count)
            return std::nullopt;
        state.boosts[i] = *count;
    }
    return state;
}

AccountState storedAccountState(Inventory& inventory) {
    AccountState state{
        .progress = {.coins = inventory.get(Inventory::credits),
                     .xp = inventory.xp(),
                     .level = static_cast<int>(inventory.get(Inventory::level)),
                     .nextlevel = static_cast<double>(inventory.get(Inventory::nextlevel)),
                     .currlevel = static_cast<double>(inventory.get(Inventory::currlevel))},
        .bonusWait = inventory.get(Inventory::bonusWait),
    };
    // Filled in the order of boostKinds, which is the order in which putInBag() reads the counts
    // back.
    for (std::size_t i = 0; i < boostKinds.size(); ++i)
        state.boosts[i] = inventory.get(Inventory::boostCount(boostKinds[i]));
    return state;
}

// Overwrites the old level, so settle() has to compare the levels before it calls this.
void putInBag(const Progress& progress, GlobalVarContainer::Vars& vars) {
    vars.coins = progress.coins;
    vars.xp = progress.xp;
    vars.nextlevel = progress.nextlevel;
    vars.currlevel = progress.currlevel;
    vars.setLevel(progress.level);
}

void putInBag(const AccountState& state, GlobalVarContainer::Vars& vars) {
    putInBag(state.progress, vars);
    vars.bseconds = state.bonusWait;
    for (std::size_t i = 0; i < boostKinds.size(); ++i)
        vars.boostCount(boostKinds[i]) = state.boosts[i];
}

} // namespace zingaroo
