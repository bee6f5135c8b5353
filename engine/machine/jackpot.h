#pragma once

#include "engine/machine/win_show.h"
#include "engine/machine_context.h"

namespace zingaroo {

/// The progressive jackpot. It belongs to one visit: neither saved nor shared, it starts from its seed each time.
class Jackpot {
public:
    Jackpot(const MachineContext& context, MachineDisplay& display, MachineSound& sound, WinShow& winShow)
        : context_(context), display_(display), sound_(sound), winShow_(winShow) {}

    void setUp();

    /// From the player's level.
    void seed();
    /// By a quarter of the bet, rounded up, times the boost in force. Free spins count too.
    void grow(Credits bet, int multiplier);
    /// Five wilds have landed on a played line: celebrates, starts afresh and gives the amount won.
    Credits w5w7();

private:
    void set(Credits value);

    const MachineContext& context_;
    MachineDisplay& display_;
    MachineSound& sound_;
    WinShow& winShow_;
    Credits proscoreValue = 100;
};

} // namespace zingaroo
