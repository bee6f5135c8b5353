#pragma once

#include <string>

namespace zingaroo {

/// Counts page views.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void startTracking(const std::string& property, int dispatchIntervalSeconds) = 0;
    virtual void trackPageView(const std::string& path) = 0;
    /// Dispatches what is still waiting.
    virtual void stopTracking() = 0;
};

} // namespace zingaroo
