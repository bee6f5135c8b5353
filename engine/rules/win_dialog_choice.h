#pragma once

#include "hud/credits.h"

namespace zingaroo {

/// In the order in which the dialogs lie on the machine, from the bottom.
enum class WinDialog { Plain, FourOfAKind, FiveOfAKind, Big, Mega, Good };

/// A spin or a bonus game that has won something.
struct SettledWin {
    Credits win = 0;
    /// What was charged: 0 for a free spin and for a bonus game.
    Credits bet = 0;
    bool fourOfAKind = false;
    bool fiveOfAKind = false;
    bool freeSpinsLeft = false;
};

constexpr WinDialog chooseWinDialog(const SettledWin& settled) {
    const auto exceedsQuarters = [&](Credits quarters) { return 4 * settled.win > quarters * settled.bet; };
    if (settled.fiveOfAKind)
        return WinDialog::FiveOfAKind;
    if (settled.fourOfAKind)
        return WinDialog::FourOfAKind;
    if (settled.freeSpinsLeft || !exceedsQuarters(5))
        return WinDialog::Plain;
    return exceedsQuarters(7) ? WinDialog::Mega : exceedsQuarters(6) ? WinDialog::Big : WinDialog::Good;
}

constexpr bool comesWithCoinDrop(WinDialog dialog) {
    return dialog == WinDialog::Good || dialog == WinDialog::Big || dialog == WinDialog::Mega;
}

} // namespace zingaroo
