#pragma once

#include "engine/rules/tables.h"
#include "runtime/device/random.h"

namespace zingaroo {

/// One weighted draw.
Symbol getSymbol(const Weights& weights, Random& random);

/// Three different symbols for the rows, and a hidden fourth that differs from the bottom one.
ReelStops drawStops(const Weights& weights, Random& random);

/// Where a machine's stops come from.
class StopSource {
public:
    virtual ~StopSource() = default;

    /// What a reel shows when its machine opens.
    virtual ReelStops opening(const Weights& weights, Random& random) { return drawStops(weights, random); }
    /// What reel 1 to 5 lands on in the spin that is starting.
    virtual ReelStops spin(int /*reel*/, const Weights& weights, Random& random) { return drawStops(weights, random); }
};

/// The source that leaves everything to chance.
StopSource& weightedStops();

} // namespace zingaroo
