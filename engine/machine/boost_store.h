#pragma once

#include "engine/machine/machine_display.h"
#include "engine/shell_hooks.h"

namespace zingaroo {

/// The twenty boost packs, on five tabs. The purchase itself is the main screen's.
class BoostStore {
public:
    BoostStore(ShellHooks& shell, MachineDisplay& display) : shell_(shell), display_(display) {}

    /// Leaves it on the 2X tab.
    void setUp();

    /// On the tab where it was left.
    void open() { display_.setVisible(display_.boostdialog, true); }
    void openOn(BoostKind tab);

private:
    struct Pack {
        BoostKind kind;
        std::shared_ptr<Container> clip;
    };

    void setUpPack(BoostKind kind, int units, int code, std::string_view price);
    void hideOtherBoost(BoostKind tab);

    ShellHooks& shell_;
    MachineDisplay& display_;
    std::vector<Pack> packs_;
};

/// Stops an icon or a caption on the picture of a boost, and lets taps through it to the control beneath.
void labelWithBoost(Clip& label, BoostKind kind);

} // namespace zingaroo
