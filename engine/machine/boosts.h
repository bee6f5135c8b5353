#pragma once

#include "engine/global_var_container.h"
#include "engine/machine/boost_store.h"

namespace zingaroo {

/// The win boost and the fast spins chosen for this visit: the panel on which they are chosen, the two indicators,
/// and the units that spins use up.
class Boosts {
public:
    struct UsedUnits {
        std::optional<BoostKind> useBoost;
        bool useFast = false;
    };

    Boosts(MachineDisplay& display, GlobalVarContainer::Vars& vars, BoostStore& store)
        : display_(display), vars_(vars), store_(store) {}

    void setUp();

    /// The multiplier in force: from a spin's charge to its end, or to the end of the free spins that follow it.
    int activeboostValue() const { return activeboostValue_; }
    bool fastSpins() const { return fastSpins_; }

    /// Puts the choices in force for a spin. A free spin enjoys them without using a unit.
    void charge(bool freeSpin);
    /// Drops the choices that have run out.
    void spinEnded(bool freeSpinsLeft);
    /// What has been used since the last call, so that each unit is reported exactly once.
    UsedUnits takeUsedUnits() { return std::exchange(used_, {}); }
    /// Writes the units owned on the panel, which a purchase may change while it shows.
    void showCounts();
    /// If it is open.
    void closePanel() {
        if (display_.boostHud->parent())
            boosthudcloseclick();
    }

private:
    void showBoostsDialog();
    void boosthudcloseclick();
    void choose(BoostKind kind);
    void setActiveBoost(std::optional<BoostKind> kind);
    std::int64_t owned(BoostKind kind) const { return vars_.boostCount(kind).value_or(0); }

    MachineDisplay& display_;
    GlobalVarContainer::Vars& vars_;
    BoostStore& store_;

    std::optional<BoostKind> activeBoost;
    int activeboostValue_ = 1;
    bool fastSpins_ = false;
    UsedUnits used_;
};

} // namespace zingaroo
