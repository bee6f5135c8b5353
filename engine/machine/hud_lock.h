#pragma once

#include "engine/machine/balance.h"
#include "engine/machine/bet.h"
#include "engine/machine/coin_store.h"
#include "engine/machine/machine_sound.h"

namespace zingaroo {

/// Locks the HUD for a spin or a bonus, and unlocks it with a bet that the credit can cover.
/// The sound toggle, the store bar and the home button are never locked.
class HudLock {
public:
    HudLock(MachineDisplay& display, MachineSound& sound, Bet& bet, const Balance& balance, CoinStore& coinStore)
        : display_(display), sound_(sound), bet_(bet), balance_(balance), coinStore_(coinStore) {}

    /// Without free spins left it leaves the free-spin marker as it is, which so stays up for the last of them.
    void disableAll(bool freeSpinsLeft) {
        sound_.setMusicAudible(true);
        display_.selectableHudOptions->setLocked(true);
        if (freeSpinsLeft)
            display_.selectableHudOptions->showFreeSpinMarker(true);
    }

    /// `lastbetValue` is the bet of the last spin, free or not.
    void enableAll(Credits lastbetValue) {
        sound_.setMusicAudible(false);
        const Credits credit = balance_.creditValue();
        if (lastbetValue > credit && credit >= 1)
            bet_.dropToMinimum();
        else if (credit < bet_.stake().total())
            coinStore_.showOutOfCredits();
        display_.selectableHudOptions->showFreeSpinMarker(false);
        display_.selectableHudOptions->setLocked(false);
    }

private:
    MachineDisplay& display_;
    MachineSound& sound_;
    Bet& bet_;
    const Balance& balance_;
    CoinStore& coinStore_;
};

} // namespace zingaroo
