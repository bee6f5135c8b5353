#pragma once

#include <cstdint>

namespace zingaroo {

/// The wall clock, which its owner may set at will. Durations are the Scheduler's business.
class Clock {
public:
    virtual ~Clock() = default;

    virtual std::int64_t millisecondsSinceEpoch() const = 0;
    /// UTC minus local time: -120 two hours east of Greenwich.
    virtual int timeZoneOffsetMinutes() const = 0;

    /// Seconds since the epoch, rounded to the nearest.
    std::int64_t now() const { return (millisecondsSinceEpoch() + 500) / 1000; }
};

} // namespace zingaroo
