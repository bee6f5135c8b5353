#pragma once

#include "engine/machine/machine_sound.h"
#include "runtime/time/tween_timeline.h"

namespace zingaroo {

/// The celebration of a win: the six win dialogs and the coin drop.
class WinShow {
public:
    WinShow(Scheduler& scheduler, MachineDisplay& display, MachineSound& sound)
        : display_(display), sound_(sound), drop_(scheduler) {}

    void setUp();

    /// Shows the dialog that suits the win, with what goes with it. A win of 0 shows nothing.
    void present(const SettledWin& settled, bool hasWildWin);
    void hideDialogs();
    void playCoinDrop();

private:
    MachineDisplay& display_;
    MachineSound& sound_;
    TweenTimeline drop_;
};

} // namespace zingaroo
