#pragma once

#include <QTimer>

#include <chrono>
#include <functional>

namespace zingaroo::platform {

/// Calls for frames at an exact average rate. After a long delay it carries on, with no burst of frames to catch up.
class FramePacer {
public:
    static constexpr int fullRate = 30;

    /// `frame` is told the real time since the one before. The first comes as soon as the event loop runs.
    explicit FramePacer(std::function<void(double seconds)> frame);

    void setRate(int framesPerSecond);
    /// Has the next frame come as soon as it would at the full rate.
    void hurry();

private:
    using SteadyClock = std::chrono::steady_clock;

    static SteadyClock::duration periodAt(int framesPerSecond);
    void runFrame();
    void schedule(SteadyClock::time_point due);

    std::function<void(double)> frame_;
    SteadyClock::duration period_ = periodAt(fullRate);
    SteadyClock::time_point lastFrame_ = SteadyClock::now();
    SteadyClock::time_point lastDue_ = lastFrame_;
    SteadyClock::time_point due_;
    QTimer timer_;
};

} // namespace zingaroo::platform
