#pragma once

#include "engine/machine/machine_display.h"
#include "engine/machine_context.h"

namespace zingaroo {

/// At most once a day, one credit pack on offer for an hour: its dialog, and its countdown on the store bar.
class CoinSale {
public:
    CoinSale(const MachineContext& context, MachineDisplay& display) : context_(context), display_(display) {}

    /// What the dialog of a sale may say.
    static std::vector<std::string_view> offerTexts();

    /// Wires the buttons, and carries on the sale that runs or announces a new one.
    void setUp();
    /// Once a second.
    void tick();

private:
    void checkSale();
    void setSaleValue(std::int64_t id);
    void setSeconds(Seconds seconds);
    void showSaleParts(bool on);
    void saleCoinsClick();

    const MachineContext& context_;
    MachineDisplay& display_;
    Seconds saleseconds = 0;
    int buySaleValue = 11; ///< The code of the pack on offer.
};

} // namespace zingaroo
