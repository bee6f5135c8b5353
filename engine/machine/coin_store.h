#pragma once

#include "engine/machine/machine_display.h"
#include "engine/machine_context.h"

namespace zingaroo {

/// The six credit packs, the store bar's button that opens them, and what happens when the credits run out.
/// The purchase itself is the main screen's.
class CoinStore {
public:
    CoinStore(const MachineContext& context, MachineDisplay& display) : context_(context), display_(display) {}

    void setUp();

    /// Shows the out-of-credits page and offers a pack that suits the level.
    void showOutOfCredits();

private:
    void buyCoinsClick();
    void noCash();

    const MachineContext& context_;
    MachineDisplay& display_;
};

} // namespace zingaroo
