#pragma once

#include "runtime/services/analytics.h"

namespace zingaroo {

/// Reports the player's notable steps, if there is an analytics service and until it is stopped.
class PageViews {
public:
    explicit PageViews(Analytics* analytics) : analytics_(analytics) {}

    void start(const std::string& property) {
        constexpr int interval = 20;
        tracker = analytics_;
        if (tracker)
            tracker->startTracking(property, interval);
        log("/mobile/");
    }

    void log(const std::string& path) {
        if (tracker)
            tracker->trackPageView(path);
    }

    void stop() {
        if (tracker)
            tracker->stopTracking();
        tracker = nullptr;
    }

private:
    Analytics* analytics_;
    Analytics* tracker = nullptr;
};

} // namespace zingaroo
