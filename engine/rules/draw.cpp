#include "engine/rules/draw.h"

#include <algorithm>
#include <numeric>

namespace zingaroo {

Symbol getSymbol(const Weights& weights, Random& random) {
    const int totalchance = std::reduce(weights.begin(), weights.end());
    // From 1 to the total: a draw of exactly 0 would otherwise fall to symbol 1 even when it weighs nothing.
    const double ticket = std::max(1.0, std::ceil(random.next() * totalchance));
    int chance = 0;
    for (Symbol symbol = 1; symbol < totalsymbols; ++symbol) {
        chance += weights[symbol - 1];
        if (ticket <= chance)
            return symbol;
    }
    return totalsymbols;
}

ReelStops drawStops(const Weights& weights, Random& random) {
    ReelStops stops;
    stops.a = getSymbol(weights, random);
    // Both again after any collision: redrawing only the one that collides would give the two rows different odds.
    do {
        stops.b = getSymbol(weights, random);
        stops.c = getSymbol(weights, random);
    } while (stops.a == stops.b || stops.a == stops.c || stops.b == stops.c);
    do {
        stops.d = getSymbol(weights, random);
    } while (stops.d == stops.c);
    return stops;
}

StopSource& weightedStops() {
    static StopSource source;
    return source;
}

} // namespace zingaroo
