#include "engine/rules/draw.h"

#include <numeric>

namespace zingaroo {

Symbol getSymbol(const Weights& weights, Random& random) {
    const int totalchance = std::reduce(weights.begin(), weights.end());
    const double ticket = std::ceil(random.next() * totalchance);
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
