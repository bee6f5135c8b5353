/*
 * Works out changes to an account on a copy, so that the caller's own Progress stays as it was if
 * a function throws. Credits and boosts pass through one bounded sum, which refuses, while
 * experience is capped instead. The hourly bonus goes by the time that the caller hands in.
 */
#include "server/rules.h"

#include "server/refusal.h"

#include <algorithm>

namespace zingaroo::server {
namespace {

constexpr Credits hourlyBonus = 400;
constexpr Seconds bonusInterval = 3600;

std::int64_t boundedSum(std::int64_t held, std::int64_t change) {
    // Compared before adding, so that the sum itself cannot overflow: with held at largestNumber -
    // 10, a change of 11 exceeds the 10 left and is refused.
    if (change > largestNumber - held || change < -largestNumber - held)
        throw Refusal("The account cannot hold that amount.");
    return held + change;
}

} // namespace

std::int64_t levelEnd(std::int64_t level) {
    constexpr std::array<std::int64_t, 9> earlyLevels{0, 9, 19, 30, 45, 72, 125, 195, 305};
    if (level < std::ssize(earlyLevels))
        return level < 0 ? 0 : earlyLevels[static_cast<std::size_t>(level)];
    // Past the table: level 9 ends at 10 + 20 + 30 + 41 + 51 + 61 + 71 + 81 + 91 = 456.
    std::int64_t sum = 0;
    // Each step is 10.15 times its number, rounded. In hundredths, so that the exact halves round up.
    for (std::int64_t step = 1; step <= level; ++step)
        sum += (step * 1015 + 50) / 100;
    return sum;
}

Progress addCredits(Progress progress, Credits amount) {
    progress.credits = boundedSum(progress.credits, amount);
    return progress;
}

Progress addBoosts(Progress progress, Boost kind, std::int64_t units) {
    // Boost counts from 1 and the array from 0; at() throws for a kind that has no place in it.
    std::int64_t& owned = progress.boosts.at(static_cast<std::size_t>(kind) - 1);
    owned = boundedSum(owned, units);
    return progress;
}

Progress addExperience(Progress progress, double points) {
    progress.experience = std::min(progress.experience + points, static_cast<double>(largestNumber));
    // Reaching the end exactly is enough: 9 points take a new account to level 2.
    if (progress.experience >= static_cast<double>(levelEnd(progress.level)))
        ++progress.level;
    return progress;
}

Seconds bonusWait(const Progress& progress, Seconds now) {
    return std::max<Seconds>(progress.nextBonusTime - now, 0);
}

Progress collectHourlyBonus(Progress progress, Seconds now) {
    if (bonusWait(progress, now) > 0)
        throw Refusal("The hourly bonus is not ready yet.");
    // Counted from the moment of collection, not from when the bonus fell due.
    progress.nextBonusTime = now + bonusInterval;
    return addCredits(progress, hourlyBonus);
}

} // namespace zingaroo::server
