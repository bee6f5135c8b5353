#pragma once

#include "engine/global_var_container.h"
#include "engine/machine/machine_display.h"
#include "engine/rules/bet_rules.h"

namespace zingaroo {

/// The lines and the coins of the next spin, with their buttons, read-outs and line markers.
/// Every visit starts at one coin on one line. The buttons never look at the credit.
class Bet {
public:
    Bet(MachineDisplay& display, const GlobalVarContainer::Vars& vars) : display_(display), vars_(vars) {}

    /// Numbers the markers, shows line 1 and wires the four buttons.
    void setUp();

    Stake stake() const { return stake_; }
    BetReadOut readOut() const { return {stake_.coins, stake_.lines, ceiling().lines}; }

    void raiseToMax(Credits credit) { setWithMarkers(maxBet(credit, ceiling())); }
    void dropToMinimum() { setWithMarkers({}); }

private:
    Stake ceiling() const;

    void setBetup();
    void setBetdown();
    void setPaylineup();
    void setPaylinedown();

    void press(Stake stake);
    void setWithMarkers(Stake stake);
    void plineson();
    void lightMarkers();

    MachineDisplay& display_;
    const GlobalVarContainer::Vars& vars_;
    Stake stake_;
};

} // namespace zingaroo
