#pragma once

#include "runtime/device/clock.h"

namespace zingaroo::platform {

/// The device's wall clock and time zone.
class SystemClock final : public Clock {
public:
    std::int64_t millisecondsSinceEpoch() const override;
    int timeZoneOffsetMinutes() const override;
};

} // namespace zingaroo::platform
