#pragma once

#include "engine/machine/machine_display.h"

namespace zingaroo {

/// The credits and the last win as the machine shows them. The account has the last word on the credits.
class Balance {
public:
    explicit Balance(MachineDisplay& display) : display_(display) {}

    Credits creditValue() const { return creditValue_; }
    Credits winValue() const { return winValue_; }

    void setCreditValue(Credits credits) {
        creditValue_ = credits;
        display_.creditsText().setNumber(credits);
    }

    void setWinValue(Credits win) {
        winValue_ = win;
        display_.selectableHudOptions->txtwin.setNumber(win);
    }

    /// Shows on the panel only: the small HUD's top bar follows when the account has settled the total.
    void addBonusTotal(Credits total) {
        setWinValue(total);
        creditValue_ += total;
        display_.selectableHudOptions->txtcredits.setNumber(creditValue_);
    }

private:
    MachineDisplay& display_;
    Credits creditValue_ = 500;
    Credits winValue_ = 0;
};

} // namespace zingaroo
