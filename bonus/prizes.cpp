/*
 * Draws prizes from two fixed tables, scales those that are credits and puts prizes and totals
 * into words. A boost leaves the draw unscaled. The texts build on each other: prizeText() names
 * one prize, countedText() adds the number of units, and winningsText() joins the parts.
 */
#include "bonus/prizes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zingaroo {
namespace {

using enum BoostKind;
using PrizeTable = std::array<Prize, 15>;

// Repeated entries set the odds: ten of the fifteen are credits, four are Times2 and one is Fast.
constexpr PrizeTable standardPrizes = {10, 50,     75, 100,    125, Times2, 10, Times2,
                                       50, Times2, 75, Times2, 100, Fast,   125};
// The credits are double the standard ones, and the four win boosts run from Times2 to Times5, so
// the odds of credits against boosts are the same.
constexpr PrizeTable paidPrizes = {20,  100,    150, 200,    250, Times2, 20, Times3,
                                   100, Times4, 150, Times5, 200, Fast,   250};

constexpr Credits smallestPrize = 10;

/// The win boosts by their size, then fast spins, as the prize table lists them.
constexpr std::array namingOrder = {Times2, Times3, Times4, Times5, Fast};

/// "a 2X Boost" or "three Fast Spins". A game has at most seven prizes.
std::string countedText(BoostKind kind, int units) {
    static constexpr std::array<const char*, 8> words = {"", "a", "two", "three", "four", "five", "six", "seven"};
    // A count beyond the list is written in digits instead of reading past the array.
    const std::string count = units < static_cast<int>(words.size()) ? words.at(units) : std::to_string(units);
    return count + " " + prizeText(kind) + (units > 1 ? "s" : "");
}

} // namespace

Credits scalePrize(Credits entry, const PrizeScale& scale) {
    // With factor 0.5 and multiplier 3, an entry of 75 gives 37.5, rounds to 38 and pays 114. An
    // entry of 10 gives 5, is raised to 10 and pays 30.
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

std::string winningsText(Credits credits, const BoostsWon& boosts) {
    std::vector<std::string> parts;
    // With nothing won at all this still adds "0 Bonus Credits", so that parts.front() has an
    // element to read.
    if (credits > 0 || boosts.empty())
        parts.push_back(std::to_string(credits) + " Bonus Credits");
    for (const BoostKind kind : namingOrder) {
        if (const auto won = boosts.find(kind); won != boosts.end())
            parts.push_back(countedText(kind, won->second));
    }
    std::string text = parts.front();
    for (std::size_t part = 1; part < parts.size(); ++part)
        text += (part + 1 == parts.size() ? " and " : ", ") + parts[part];
    return text;
}

} // namespace zingaroo
