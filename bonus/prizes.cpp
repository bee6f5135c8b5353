#include "bonus/prizes.h"

#include <algorithm>
#include <cmath>

namespace zingaroo {
namespace {

using enum BoostKind;
using PrizeTable = std::array<Prize, 15>;

constexpr PrizeTable standardPrizes = {10, 50,     75, 100,    125, Times2, 10, Times2,
                                       50, Times2, 75, Times2, 100, Fast,   125};
constexpr PrizeTable paidPrizes = {20,  100,    150, 200,    250, Times2, 20, Times3,
                                   100, Times4, 150, Times5, 200, Fast,   250};

constexpr Credits smallestPrize = 10;

} // namespace

Credits scalePrize(Credits entry, const PrizeScale& scale) {
    return std::max<Credits>(std::llround(static_cast<double>(entry) * scale.factor), smallestPrize) * scale.multiplier;
}

Prize drawPrize(Random& random, bool plus, const PrizeScale& scale) {
    const PrizeTable& prizes = plus ? paidPrizes : standardPrizes;
    const Prize entry = prizes[random.randomRange(0, static_cast<int>(prizes.size()) - 1)];
    const auto* credits = std::get_if<Credits>(&entry);
    return credits ? scalePrize(*credits, scale) : entry;
}

std::string prizeText(const Prize& prize) {
    if (const auto* credits = std::get_if<Credits>(&prize))
        return std::to_string(*credits);
    const BoostKind kind = std::get<BoostKind>(prize);
    return kind == Fast ? "Fast Spin" : std::to_string(numberOf(kind)) + "X Boost";
}

} // namespace zingaroo
