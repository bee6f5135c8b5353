#pragma once

#include "engine/global_var_container.h"
#include "engine/machine/machine_display.h"

namespace zingaroo {

/// The wait for the hourly bonus, shown on the HUD's timer button.
class BonusCountdown {
public:
    BonusCountdown(MachineDisplay& display, GlobalVarContainer::Vars& vars) : display_(display), vars_(vars) {}

    bool ready() const { return bonusseconds == 0; }

    void setBonusTime(Seconds seconds) {
        bonusseconds = std::max<Seconds>(seconds, 0);
        vars_.bseconds = bonusseconds;
        formatBonusTime();
    }

    /// Once a second.
    void tick() {
        if (ready())
            formatBonusTime();
        else
            setBonusTime(bonusseconds - 1);
    }

private:
    /// A ready bonus blinks between two words, one step per call.
    void formatBonusTime() {
        bonustime = !ready() ? countdownText(bonusseconds) : bonustime == "Collect" ? "Bonus" : "Collect";
        display_.selectableHudOptions->bonustime.setText(bonustime);
    }

    MachineDisplay& display_;
    GlobalVarContainer::Vars& vars_;
    Seconds bonusseconds = 0;
    std::string bonustime = "00:00";
};

} // namespace zingaroo
