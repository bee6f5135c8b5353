/*
 * Asks Qt for the time and the zone anew on each call.
 */
#include "platform/system/system_clock.h"

#include <QDateTime>

namespace zingaroo::platform {

std::int64_t SystemClock::millisecondsSinceEpoch() const {
    return QDateTime::currentMSecsSinceEpoch();
}

int SystemClock::timeZoneOffsetMinutes() const {
    // Positive west of UTC: at UTC+2 Qt gives 7200 seconds, hence -120.
    return -QDateTime::currentDateTime().offsetFromUtc() / 60;
}

} // namespace zingaroo::platform
