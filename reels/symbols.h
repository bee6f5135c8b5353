#pragma once

#include <array>

namespace zingaroo {

/// 1 to 6 pay on lines; the three above have roles.
using Symbol = int;

inline constexpr int totalsymbols = 9;
inline constexpr int totalreels = 5;

inline constexpr Symbol wild1 = 7;
inline constexpr Symbol freeSpinScatter = 8;
inline constexpr Symbol bonusScatter = 9;
inline constexpr std::array<Symbol, 2> scattersymbols = {freeSpinScatter, bonusScatter};

/// What one draw gives a reel.
struct ReelStops {
    Symbol a = 0; ///< The top row.
    Symbol b = 0; ///< The middle row.
    Symbol c = 0; ///< The bottom row.
    Symbol d = 0; ///< Hidden: the first to scroll in at the next spin.

    bool operator==(const ReelStops&) const = default;

    /// The symbol in the row lettered 'a', 'b' or 'c'.
    constexpr Symbol inRow(char row) const { return row == 'a' ? a : row == 'b' ? b : c; }
    /// The letter of the first visible row that shows `symbol`, or 'z' if none does.
    constexpr char rowOf(Symbol symbol) const {
        return a == symbol ? 'a' : b == symbol ? 'b' : c == symbol ? 'c' : 'z';
    }
    constexpr bool shows(Symbol symbol) const { return rowOf(symbol) != 'z'; }
};

} // namespace zingaroo
