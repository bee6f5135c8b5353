#pragma once

#include "engine/machine/win_show.h"
#include "engine/machine_context.h"

namespace zingaroo {

/// The level meter, and the level-up dialog with its buttons.
class LevelDisplay {
public:
    /// `bonusUnderWay` tells whether a bonus game, or anything else that leaving the machine would lose, is under way.
    LevelDisplay(const MachineContext& context, MachineDisplay& display, MachineSound& sound, WinShow& winShow,
                 std::function<bool()> bonusUnderWay)
        : context_(context), display_(display), sound_(sound), winShow_(winShow),
          bonusUnderWay_(std::move(bonusUnderWay)) {}

    void setUp();

    /// From the state bag.
    void updateMeter();
    void celebrate(int level);
    /// Shows the new machine that was held back while a bonus was under way, if that is over now.
    void offerWaitingMachine();

private:
    void lvlokaybtnclick();
    void lvlplaynowclick();
    void offerMachine();

    const MachineContext& context_;
    MachineDisplay& display_;
    MachineSound& sound_;
    WinShow& winShow_;
    std::function<bool()> bonusUnderWay_;
    /// The player has confirmed a level-up that unlocks a machine during a bonus, whose prize the switch would lose, or
    /// has chosen to play the new machine during a spin that then won a bonus.
    bool offerWaits_ = false;
    /// Above level 100 there is nothing left to unlock, and the visit's last text stays.
    std::string_view leveluptext;
};

} // namespace zingaroo
