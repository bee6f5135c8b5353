#pragma once

#include "runtime/device/log.h"
#include "runtime/services/analytics.h"
#include "runtime/time/timers.h"

#include <filesystem>
#include <optional>

namespace zingaroo::platform {

/// Stands in for the analytics service with a file of page paths, one per line. Nothing leaves the device. A file that
/// cannot be read as such lines is renamed to "<name>.unreadable-1" (or the next free number) before new lines are
/// written; so is a link to anything else than such a file, which it leaves as it is.
class StandInAnalytics final : public Analytics {
public:
    /// In bytes. The oldest lines make room for the newest.
    static constexpr std::size_t largestFile = 64 << 10;

    StandInAnalytics(Scheduler& scheduler, std::filesystem::path file, Log& log)
        : scheduler_(scheduler), file_(std::move(file)), log_(log) {}
    StandInAnalytics(const StandInAnalytics&) = delete;
    StandInAnalytics& operator=(const StandInAnalytics&) = delete;
    /// Dispatches what is still waiting.
    ~StandInAnalytics() override { dispatch(); }

    void startTracking(const std::string& property, int dispatchIntervalSeconds) override;
    /// Counts only between the start and the stop.
    void trackPageView(const std::string& path) override;
    void stopTracking() override;

private:
    /// What cannot be written waits for the next time.
    void dispatch();
    /// Only what was read is written again, so a file that cannot be read must first make way, whole.
    bool setAsideUnreadable(const std::string& reason);

    Scheduler& scheduler_;
    std::filesystem::path file_;
    Log& log_;
    std::string waiting_;
    std::optional<Timer> dispatcher_; ///< Present while tracking.
};

} // namespace zingaroo::platform
