#pragma once

#include "engine/rules/tables.h"

namespace zingaroo {

/// What the played lines of one spin have won.
struct LineWins {
    /// Credits before the boost, the jackpot aside.
    Credits collectvar = 0;
    /// Five wilds lie on a played line. No two lines can hold them at once.
    bool jackpot = false;
    /// A paid win used a wild.
    bool hasWildWin = false;
    /// The symbol of the last four and of the last five of a kind, or 0.
    Symbol winDialog4 = 0;
    Symbol winDialog5 = 0;
};

/// Evaluates lines 1 to `lines` at `coins` per line, and appends a record for each paid win and for the jackpot.
LineWins evaluateLines(const SpinStops& stops, int lines, int coins, const PayTable& pays, WinRecords& records);

} // namespace zingaroo
