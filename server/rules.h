#pragma once

#include <array>
#include <cstdint>

// The rules of an account, as plain functions. A function that throws `Refusal` has no result to store.

namespace zingaroo::server {

using Credits = std::int64_t;

/// A duration, or a time counted from the epoch.
using Seconds = std::int64_t;

/// No number of an account goes beyond this, either way: up to here a JSON reader holds every whole number exactly.
constexpr std::int64_t largestNumber = (std::int64_t{1} << 53) - 1;

/// The values are the protocol's.
enum class Boost { FastSpin = 1, Times2, Times3, Times4, Times5 };

/// What an account owns; the defaults are a new account's.
struct Progress {
    Credits credits = 500;
    double experience = 0;
    std::int64_t level = 1;
    Seconds nextBonusTime = 0;
    std::array<std::int64_t, 5> boosts{10, 3, 3, 3, 3}; ///< Units, in the order of `Boost`.

    bool operator==(const Progress&) const = default;
};

/// The experience at which `level` ends; 0 for level 0.
std::int64_t levelEnd(std::int64_t level);

/// The balance may fall below zero, as it does when spent credits are refunded.
[[nodiscard]] Progress addCredits(Progress progress, Credits amount);

/// The count may fall below zero, like the balance.
[[nodiscard]] Progress addBoosts(Progress progress, Boost kind, std::int64_t units);

/// Raises the level by one at most, however far the experience overshoots.
[[nodiscard]] Progress addExperience(Progress progress, double points);

/// The time left until the hourly bonus; 0 when it is ready.
Seconds bonusWait(const Progress& progress, Seconds now);

/// Refuses while the bonus is not ready: the game would celebrate any "okay" as a payment.
[[nodiscard]] Progress collectHourlyBonus(Progress progress, Seconds now);

} // namespace zingaroo::server
