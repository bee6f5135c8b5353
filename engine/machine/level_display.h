#pragma once

#include "engine/machine/win_show.h"
#include "engine/machine_context.h"

namespace zingaroo {

/// The level meter, and the level-up dialog with its buttons.
class LevelDisplay {
public:
    LevelDisplay(const MachineContext& context, MachineDisplay& display, MachineSound& sound, WinShow& winShow)
        : context_(context), display_(display), sound_(sound), winShow_(winShow) {}

    void setUp();

    /// From the state bag.
    void updateMeter();
    void celebrate(int level);

private:
    void lvlokaybtnclick();
    void lvlplaynowclick();

    const MachineContext& context_;
    MachineDisplay& display_;
    MachineSound& sound_;
    WinShow& winShow_;
    /// Above level 100 there is nothing left to unlock, and the visit's last text stays.
    std::string_view leveluptext;
};

} // namespace zingaroo
